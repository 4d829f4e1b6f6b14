#!/usr/bin/python3
"""Structure check for the long text of the TV-show screen.

The file is UTF-8 with LF line ends; the program shows it with CR LF, and
every length below is counted in that form as code-page-1251 characters.
Prints one line per check and exits with status 1 if any check fails.
"""
import json
import re
import sys
from pathlib import Path

DEFAULT = Path(__file__).resolve().parent.parent / "assets/texts/tvshow.txt"

LONGEST = 663
SECTION_TEXT_LINES = [4, 5, 20, 9, 66]
MARKS = {"«": 41, "»": 41, "\u2013": 23, "\u2014": 1, "\u2026": 1}
CREDIT_BLOCKS = 32

# Words that are misspelt without ё.  Only unambiguous forms are listed.
NEEDS_YO = {
    "еще", "ее", "нее", "идет", "пришел", "пошел", "шел", "нашел", "вошел",
    "ушел", "объем", "поймете", "поймет", "живет", "несет", "ведет", "берет",
    "дает", "смеется", "смеются", "смеетесь", "твое", "свое", "мое", "трех",
    "четырех", "черт", "актер", "актеры", "актеров", "режиссер", "режиссера",
    "режиссеры", "режиссеров", "гример", "гримеры", "легкий", "легко",
    "желтый", "черный", "зеленый", "слезы", "слез", "тещин", "теща", "тещи",
    "пьет", "отчет", "учет", "полет", "звездный",
}

PERSON = re.compile(r"^[А-ЯЁ][а-яё]+ [А-ЯЁ]+(?:-[А-ЯЁ]+)?$")
QUOTED = re.compile(r"^[а-яё -]*«[^«»]+»$")
AGENCY = re.compile(r"^«[^«»]+» \([А-ЯЁ][а-яё]+(?:-[А-ЯЁ][а-яё]+)*\)$")


class Report:
    def __init__(self):
        self.failed = 0

    def check(self, ok, what, detail=""):
        print(f"{'ok  ' if ok else 'FAIL'} {what}" + (f": {detail}" if detail else ""))
        if not ok:
            self.failed += 1
        return ok


def split_sections(lines):
    """Splits the lines (without the final empty one) at runs of two blanks."""
    sections, current, run = [], [], 0
    runs = []
    for line in lines:
        if line == "":
            run += 1
            continue
        if run:
            runs.append(run)
            if run == 2:
                sections.append(current)
                current = []
            else:
                current.append("")
            run = 0
        current.append(line)
    sections.append(current)
    return sections, runs


def groups(section_lines):
    """Text lines of a section grouped by the single blank lines."""
    out, cur = [], []
    for line in section_lines:
        if line == "":
            out.append(cur)
            cur = []
        else:
            cur.append(line)
    out.append(cur)
    return out


def sentences(paragraph):
    return len(re.findall(r"[.!?…]+(?=\s|$)", paragraph))


def main(path):
    # Its length and lines, shared with the program's tests.
    shape = json.loads((Path(path).parent / "shapes.json").read_text(encoding="utf-8"))[Path(path).name]
    TOTAL_CHARS, LINE_COUNT, TEXT_LINES = shape["length"], shape["lines"], shape["textLines"]
    r = Report()
    raw = Path(path).read_bytes()
    r.check(not raw.startswith(b"\xef\xbb\xbf"), "no byte-order mark")
    r.check(b"\r" not in raw, "LF line ends only in the file")
    text = raw.decode("utf-8")
    r.check(text.endswith("\n") and not text.endswith("\n\n"),
            "ends with exactly one line break")

    shown = text.replace("\n", "\r\n")
    try:
        encoded = shown.encode("cp1251")
        r.check(True, "every character is in code page 1251")
    except UnicodeEncodeError as e:
        r.check(False, "every character is in code page 1251", str(e))
        encoded = shown.encode("cp1251", errors="replace")
    r.check(len(encoded) == TOTAL_CHARS, "length with CR LF",
            f"{len(encoded)} (want {TOTAL_CHARS}, diff {len(encoded) - TOTAL_CHARS:+d})")

    lines = text.split("\n")
    r.check(len(lines) == LINE_COUNT, "line count", f"{len(lines)} (want {LINE_COUNT})")
    r.check(text.count("\n") == LINE_COUNT - 1, "line breaks", str(text.count("\n")))
    text_lines = [l for l in lines if l]
    r.check(len(text_lines) == TEXT_LINES, "text lines", f"{len(text_lines)} (want {TEXT_LINES})")
    bad_space = [i + 1 for i, l in enumerate(lines)
                 if l != l.strip() or "  " in l or "\t" in l]
    r.check(not bad_space, "no stray spaces or tabs", f"lines {bad_space}" if bad_space else "")

    longest = max(len(l.encode("cp1251", errors="replace")) for l in lines)
    at = [i + 1 for i, l in enumerate(lines) if len(l) == longest]
    r.check(longest == LONGEST, "longest line", f"{longest} at line(s) {at} (want {LONGEST})")

    for mark, want in MARKS.items():
        got = text.count(mark)
        r.check(got == want, f"count of {mark!r} (U+{ord(mark):04X})", f"{got} (want {want})")
    depth, nested = 0, False
    for ch in text:
        if ch == "«":
            depth += 1
            nested |= depth > 1
        elif ch == "»":
            depth -= 1
            nested |= depth < 0
    r.check(depth == 0 and not nested, "guillemets pair up, unnested")
    r.check('"' not in text and "..." not in text and " - " not in text,
            "no straight quotes, three dots or hyphen used as a dash")
    r.check("ё" in text and "Ё" in text, "ё and Ё are used")
    words = set(re.findall(r"[а-яё]+", text.lower()))
    missing = sorted(words & NEEDS_YO)
    r.check(not missing, "no word that needs ё is written with е", ", ".join(missing))

    body = lines[:-1]
    r.check(lines[-1] == "" and body[-1] != "", "last line empty, the one before it not")
    sections, runs = split_sections(body)
    r.check(body[0] != "", "text starts on the first line")
    r.check(all(n in (1, 2) for n in runs), "blank runs are one or two lines",
            f"runs {sorted(set(runs))}")
    counts = [len([l for l in s if l]) for s in sections]
    r.check(counts == SECTION_TEXT_LINES, "text lines per section",
            f"{counts} (want {SECTION_TEXT_LINES})")
    if len(sections) != 5:
        print("cannot check sections further")
        return finish(r)
    opening, about, first, second, credits = sections

    r.check(about[0] == "Vostrel TV-show", "title line of the article", repr(about[0]))
    paras = [l for l in about[1:] if l]
    r.check(len(paras) == 4 and all(sentences(p) >= 2 for p in paras),
            "article: four paragraphs of prose")
    r.check(any("стендап" in p.lower() for p in paras), "article names the genre")

    op = [l for l in opening if l]
    r.check(any("ПАРУС-ТВ" in l and re.search(r"\d\d:\d\d", l) for l in op),
            "opening names the channel and a time")
    r.check(sum(len(re.findall(r"\d\d:\d\d", l)) for l in op) >= 2,
            "opening gives the broadcast and the repeat time")

    r.check(first[0] == "АРТЁМ ВЕДЕНЕЕВ", "first interviewee", repr(first[0]))
    r.check("генеральный продюсер" in first[1] and "ПАРУС-ТВ" in first[1],
            "first job title", repr(first[1]))
    g = groups(first[2:])
    g = [x for x in g if x]
    heads = [x[0] for x in g]
    head_ok = all(len(h) <= 40 and not h.endswith((".", ":", "?", "!")) for h in heads)
    r.check(len(g) == 4 and head_ok, "four short sub-headings", " | ".join(heads))
    n_par = sum(len(x) - 1 for x in g)
    prose = all(p.endswith((".", "?", "!", "»", "…")) for x in g for p in x[1:])
    r.check(n_par == 14 and prose, "fourteen paragraphs under them", str(n_par))

    r.check(second[0] == "ЛИДИЯ СОМОВА", "second interviewee", repr(second[0]))
    r.check("режиссёр" in second[1], "second job title", repr(second[1]))
    p2 = [l for l in second[2:] if l]
    short = [p for p in p2 if sentences(p) == 1 and len(p) <= 60]
    r.check(len(p2) == 7 and len(short) == 1, "seven paragraphs, one a short sentence",
            repr(short))

    r.check(credits[0] == "ТИТРЫ ТЕЛЕПЕРЕДАЧИ:", "credits heading", repr(credits[0]))
    blocks = [b for b in groups(credits[1:]) if b]
    sizes = [len(b) for b in blocks]
    r.check(len(blocks) == CREDIT_BLOCKS and sizes.count(3) == 1 and sizes.count(2) == 31,
            "credit blocks", f"{len(blocks)} blocks, sizes {sorted(set(sizes))}")
    lower_roles = sum(b[0][0].islower() for b in blocks)
    colon_roles = sum(b[0].endswith(":") for b in blocks)
    r.check(len(blocks) // 2 < lower_roles < len(blocks) and 0 < colon_roles < len(blocks),
            "roles mostly lower case, some with a colon", f"{lower_roles} lower, {colon_roles} colon")
    bad, agencies, studios, people = [], 0, 0, 0
    for b in blocks[:-1]:
        names_text = " ".join(b[1:])
        for name in names_text.split(", "):
            name = name.rstrip(",")
            if PERSON.match(name):
                people += 1
            elif AGENCY.match(name) and len(b) == 3:
                agencies += 1
            elif QUOTED.match(name) and "студия" in name:
                studios += 1
            else:
                bad.append(name)
    r.check(not bad, "every name is a person, a studio or an agency", repr(bad))
    r.check(agencies == 3 and studios >= 1, "three agencies with cities, a studio",
            f"{agencies} agencies, {studios} studio(s), {people} people")
    r.check(re.search(r"«[^«»]+»", blocks[-1][1]) is not None and "благодар" in blocks[-1][0],
            "last block thanks a venue", repr(blocks[-1]))
    names_in_credits = " ".join(" ".join(b[1:]) for b in blocks)
    r.check("Артём ВЕДЕНЕЕВ" in names_in_credits and "Лидия СОМОВА" in names_in_credits,
            "interviewees appear in the credits")
    return finish(r)


def finish(r):
    print("all checks passed" if not r.failed else f"{r.failed} check(s) failed")
    return 1 if r.failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1] if len(sys.argv) > 1 else DEFAULT))
