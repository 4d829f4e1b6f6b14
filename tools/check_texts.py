#!/usr/bin/python3
"""Checks the texts in assets/texts: structure, lengths and whether they fit
the controls that show them. short.json is the only copy of the booking line,
the wallpapers caption and the web address: the build turns it into the
program's constants (tools/short_texts.cmake).

Lengths are counted the way the program stores the texts: code page 1251,
every LF of the file turned into CR LF (two characters).

Usage: tools/check_texts.py [TEXTS_DIR]
Exit status 0 when every check passes, 1 otherwise.
"""

import ast
import datetime
import json
import re
import sys
from pathlib import Path

from PIL import ImageFont

FONT_DIR = Path("/usr/share/fonts/truetype/paratype")
FONT_REGULAR = FONT_DIR / "PTS55F.ttf"
FONT_BOLD = FONT_DIR / "PTS75F.ttf"

MONTHS = {3: "марта", 4: "апреля", 5: "мая", 6: "июня"}
MONTH_BY_NAME = {name: number for number, name in MONTHS.items()}
DATE_LINE = re.compile(r"^(\d{2}) (\S+) (\d{4}) г\.-(\S.*)$")
PHONE = r"\(\d{3}\) \d{3}-\d{2}-\d{2}"
READER = re.compile(r"\b(?:вы|вас|вам|вами|ваш\w*)\b", re.IGNORECASE)

# Phrasings that read as mistakes, with the usual form.
USAGE = [
    (re.compile(r"\bнастоятельно не\b", re.IGNORECASE), "«настоятельно советуем не …», not «настоятельно не …»"),
    (re.compile(r"\bна \w+ режиме\b", re.IGNORECASE), "«в … режиме», not «на … режиме»"),
]


NBSP = "\u00a0"
EN_DASH, EM_DASH = "\u2013", "\u2014"
# A hyphen standing for a dash, between spaces.
HYPHEN_DASH = re.compile(r"(?:^|[ \u00a0])--?(?:[ \u00a0]|$)")
# Fixed wordings that keep a spaced hyphen: the weekly club nights and the
# booking line. Nothing else of ours may.
FIXED_HYPHENS = ("КАЖДУЮ ПЯТНИЦУ - ", "КАЖДУЮ СУББОТУ - ", "ЗАКАЗ СТОЛИКОВ - ")
CYRILLIC = re.compile(r"[А-Яа-яЁё]")


class Report:
    def __init__(self):
        self.failures = []

    def check(self, ok, what):
        if not ok:
            self.failures.append(what)
        return ok


def stored_length(text):
    """Length in the program's storage form: cp1251 bytes, LF as CR LF."""
    return len(text.replace("\n", "\r\n").encode("cp1251", errors="replace"))


def read_text(path, report):
    raw = path.read_bytes()
    report.check(not raw.startswith(b"\xef\xbb\xbf"), f"{path.name}: starts with a BOM")
    report.check(b"\r" not in raw, f"{path.name}: contains CR; lines must end with LF only")
    text = raw.decode("utf-8")
    try:
        text.encode("cp1251")
    except UnicodeEncodeError as err:
        report.check(False, f"{path.name}: not representable in cp1251: {err}")
    for number, line in enumerate(text.split("\n"), 1):
        report.check(line == line.rstrip(), f"{path.name}:{number}: trailing whitespace")
        report.check("  " not in line, f"{path.name}:{number}: double space")
    return text


def wrapped_lines(font, line, width):
    """Number of lines a word-wrapping label draws for one text line."""
    if line == "":
        return 1
    count, current = 1, ""
    for word in line.split(" "):
        candidate = f"{current} {word}" if current else word
        if current and font.getlength(candidate) > width:
            count += 1
            current = word
        else:
            current = candidate
    return count


def drawn_lines(font, text, width):
    return sum(wrapped_lines(font, line, width) for line in text.split("\n"))


def check_shape(path, name, length, lines, report):
    """Length, lines and lines with text as shapes.json gives them, which the program's tests read too."""
    shape = json.loads((path.parent / "shapes.json").read_text(encoding="utf-8"))[path.name]
    report.check(length == shape["length"], f"{name}: length {length}, expected {shape['length']}")
    report.check(len(lines) == shape["lines"], f"{name}: {len(lines)} lines, expected {shape['lines']}")
    text_lines = sum(1 for line in lines if line.strip())
    report.check(text_lines == shape["textLines"], f"{name}: {text_lines} lines with text, expected {shape['textLines']}")


def check_concerts(path, report):
    text = read_text(path, report)
    lines = text.split("\n")
    length = stored_length(text)
    check_shape(path, "concerts", length, lines, report)
    if len(lines) != 49:
        return length, len(lines)

    report.check(lines[0] == "КОНЦЕРТЫ", "concerts: line 1 must be the heading КОНЦЕРТЫ")

    # Lines 2..40: groups of date lines separated by single blank lines.
    groups, current = [], []
    for line in lines[1:40]:
        if line == "":
            report.check(bool(current), "concerts: two blank lines inside the date list")
            groups.append(current)
            current = []
        else:
            current.append(line)
    groups.append(current)
    sizes = [len(group) for group in groups]
    report.check(sizes == [5, 7, 10, 4, 4, 4], f"concerts: group sizes {sizes}")

    previous = None
    for index, group in enumerate(groups):
        places = []
        for position, line in enumerate(group):
            match = DATE_LINE.match(line)
            if not report.check(match is not None, f"concerts: bad date line {line!r}"):
                continue
            day, month_name, year, place = match.groups()
            if not report.check(month_name in MONTH_BY_NAME and year == "2006",
                                f"concerts: bad month or year in {line!r}"):
                continue
            date = datetime.date(2006, MONTH_BY_NAME[month_name], int(day))
            if previous is not None:
                if position == 0:
                    report.check(date > previous + datetime.timedelta(days=1),
                                 f"concerts: group {index + 1} does not start after a gap: {line!r}")
                else:
                    report.check(date == previous + datetime.timedelta(days=1),
                                 f"concerts: days not consecutive at {line!r}")
            previous = date
            places.append(place)
        if sizes == [5, 7, 10, 4, 4, 4] and len(places) == len(group):
            for place in places:
                if len(group) == 7:
                    report.check(place.endswith(" ФЕСТИВАЛЬ") and len(place) > len(" ФЕСТИВАЛЬ"),
                                 f"concerts: {place!r} in the seven-day group must end with ФЕСТИВАЛЬ")
                else:
                    report.check("ФЕСТИВАЛЬ" not in place,
                                 f"concerts: {place!r} outside the seven-day group mentions ФЕСТИВАЛЬ")
            if len(group) == 10:
                report.check(len(set(places[-3:])) == 1, "concerts: last three days of the ten-day group must share a city")
                report.check(places[-3] not in places[:-3], "concerts: the three-day city appears earlier in the group")
    report.check(lines[1].startswith("19 марта 2006 г.-"), "concerts: the list must start on 19 March 2006")
    report.check(lines[39].startswith("01 июня 2006 г.-"), "concerts: the list must end on 1 June 2006")
    if sizes[-1:] == [4]:
        report.check(groups[-1][0].split(" ")[1] == "мая", "concerts: the last group must start in May")

    report.check(lines[40] == lines[41] == "", "concerts: lines 41 and 42 must be blank")
    report.check(lines[44] == lines[45] == "", "concerts: lines 45 and 46 must be blank")
    report.check(lines[42].startswith("КАЖДУЮ ПЯТНИЦУ - Vostrel"),
                 "concerts: line 43 must start with 'КАЖДУЮ ПЯТНИЦУ - ' and a programme named Vostrel...")
    report.check("ресторан" in lines[42], "concerts: line 43 must name the restaurant")
    report.check(lines[46].startswith("КАЖДУЮ СУББОТУ - "), "concerts: line 47 must start with 'КАЖДУЮ СУББОТУ - '")
    report.check("Vostrel" in lines[46], "concerts: line 47 must name the show's party")
    for number in (43, 47):
        address = lines[number]
        report.check(address.startswith("Адрес: ") and len(address) > len("Адрес: ") + 5,
                     f"concerts: line {number + 1} must be an address starting with 'Адрес: '")
    report.check(lines[48] == "", "concerts: the text must end with a line break")
    return length, len(lines)


def check_jokes(path, report):
    text = read_text(path, report)
    lines = text.split("\n")
    length = stored_length(text)
    check_shape(path, "jokes", length, lines, report)
    report.check(lines[-1] == "", "jokes: the text must end with a line break")

    items = text.rstrip("\n").split("\n\n")
    report.check(len(items) == 10, f"jokes: {len(items)} items, expected 10")
    item_lengths = []
    for number, item in enumerate(items, 1):
        parts = item.split("\n")
        report.check(len(parts) == (2 if number == 3 else 1),
                     f"jokes: item {number} has {len(parts)} lines")
        report.check(all(parts), f"jokes: item {number} has an empty line inside")
        # The split item must be in range whether or not its CR LF is counted.
        shortest, longest = stored_length(item.replace("\n", "")), stored_length(item)
        item_lengths.append(longest)
        report.check(52 <= shortest and longest <= 139,
                     f"jokes: item {number} is {shortest}..{longest} characters, expected 52..139")
        sentences = len(re.findall(r"[.!?](?:\s|$)", item))
        report.check(1 <= sentences <= 2, f"jokes: item {number} has {sentences} sentences")
        # A newscast reports on others; an item that talks to the reader is a
        # greeting or a sign-off, not news.
        report.check(READER.search(item) is None, f"jokes: item {number} addresses the reader: {item!r}")

    bold13 = ImageFont.truetype(str(FONT_BOLD), 13)
    drawn = drawn_lines(bold13, text, 737)
    report.check(drawn * 17 <= 393, f"jokes: {drawn} drawn lines of 17 px do not fit 393 px")
    return length, len(lines), item_lengths, drawn


def check_short(path, report):
    raw = path.read_bytes()
    report.check(not raw.startswith(b"\xef\xbb\xbf"), "short.json: starts with a BOM")
    data = json.loads(raw.decode("utf-8"))
    report.check(set(data) == {"booking", "wallpapers_caption", "web_address"},
                 f"short.json: keys {sorted(data)}")
    for key, value in data.items():
        try:
            value.encode("cp1251")
        except UnicodeEncodeError as err:
            report.check(False, f"short.json: {key} not representable in cp1251: {err}")

    booking = data.get("booking", "")
    report.check(re.fullmatch("Организация концертов Vostrel и ЗАКАЗ СТОЛИКОВ - " + PHONE + " ", booking) is not None,
                 f"short.json: booking line {booking!r} does not have the required form")
    # The booking label is 689 px wide and centred on x = 536.5; the window
    # ends at 816 and the frame starts at 256, so the text must stay between.
    bold13 = ImageFont.truetype(str(FONT_BOLD), 13)
    width = bold13.getlength(booking)
    left, right = 536.5 - width / 2, 536.5 + width / 2
    report.check(left >= 262 and right <= 810,
                 f"short.json: booking line spans x {left:.0f}..{right:.0f}, outside its visible frame")

    caption = data.get("wallpapers_caption", "")
    regular11 = ImageFont.truetype(str(FONT_REGULAR), 11)
    caption_lines = caption.split("\n")
    report.check(2 <= len(caption_lines) <= 3, f"short.json: caption has {len(caption_lines)} lines")
    report.check(not caption.endswith("\n") and all(line == line.strip() and line for line in caption_lines),
                 "short.json: caption lines must be non-empty, without leading or trailing spaces")
    caption_drawn = drawn_lines(regular11, caption, 585)
    report.check(caption_drawn <= 4, f"short.json: caption draws {caption_drawn} lines, at most 4 fit 57 px")
    address = data.get("web_address")
    report.check(re.fullmatch(r"www\.[a-z0-9-]+\.[a-z]{2,}", address or "") is not None,
                 f"short.json: web_address {address!r} is not a host name")
    for needle in ("800x600", "1024x768", "1280x1024", address):
        report.check(bool(needle) and needle in caption, f"short.json: caption does not mention {needle}")
    # Shown on one line in a label 241 px wide at 18 pt bold (24 px).
    bold24 = ImageFont.truetype(str(FONT_BOLD), 24)
    report.check(bold24.getlength(address or "") <= 241, "short.json: web address does not fit its label")
    return {
        "booking": (stored_length(booking), round(width)),
        "wallpapers_caption": (stored_length(caption), len(caption_lines), caption_drawn),
        "web_address": (stored_length(address or ""), round(bold24.getlength(address or ""))),
    }


def json_strings(value):
    if isinstance(value, str):
        yield value
    elif isinstance(value, list):
        for item in value:
            yield from json_strings(item)
    elif isinstance(value, dict):
        for item in value.values():
            yield from json_strings(item)


def check_typography(where, text, report, dashes=EM_DASH, trailing_space=False, fragment=False):
    """Our typography: one dash style, the dash bound to the word before it by
    a no-break space and followed by a space; an ellipsis, not three dots; no
    space at a line's end. dashes names the dash characters this text may use
    (the TV text and the chief's biography use en dashes); trailing_space
    allows the one trailing space that the booking line and the chief's
    biography end with. A fragment (a piece of a picture's lettering, joined
    to others when drawn) has no line ends of its own."""
    for number, line in enumerate(text.split("\n"), 1):
        at = f"{where}:{number}" if "\n" in text else where
        if trailing_space and line.endswith(" ") and not line.endswith("  "):
            line = line[:-1]
        report.check(fragment or line == line.rstrip(), f"{at}: space at the end of the line")
        report.check("..." not in line, f"{at}: three dots instead of an ellipsis (…)")
        unfixed = line
        for fixed in FIXED_HYPHENS:
            unfixed = unfixed.replace(fixed, "")
        report.check(HYPHEN_DASH.search(unfixed) is None, f"{at}: a hyphen used as a dash; write «{NBSP}— »")
        for match in re.finditer(f"[{EN_DASH}{EM_DASH}]", line):
            dash, i = match.group(0), match.start()
            report.check(dash in dashes, f"{at}: {dash!r} where this text's dash is {dashes!r}")
            spaced = i > 0 and line[i - 1] == NBSP and line[i + 1:i + 2] == " "
            report.check(spaced, f"{at}: dash in {line[max(0, i - 12):i + 12]!r}: write a no-break space "
                                 "before it and a space after it")


def art_strings(art):
    """The lettering of the pictures: every Russian string literal of the
    renderers, and every string of the words they draw from pictures.json."""
    for path in sorted(art.rglob("*.py")):
        tree = ast.parse(path.read_text(encoding="utf-8"))
        for node in ast.walk(tree):
            if isinstance(node, ast.Constant) and isinstance(node.value, str) and CYRILLIC.search(node.value):
                yield f"{path.name}:{node.lineno}", node.value
    words = art.parent / "texts" / "pictures.json"
    for picture, texts in json.loads(words.read_text(encoding="utf-8")).items():
        for value in json_strings(texts):
            yield f"pictures.json {picture}", value


def check_our_typography(texts, report):
    for name in ("concerts.txt", "jokes.txt"):
        check_typography(name, (texts / name).read_text(encoding="utf-8").rstrip("\n"), report)
    check_typography("tvshow.txt", (texts / "tvshow.txt").read_text(encoding="utf-8").rstrip("\n"), report,
                     dashes=EN_DASH + EM_DASH)
    short = json.loads((texts / "short.json").read_text(encoding="utf-8"))
    for key, value in short.items():
        check_typography(f"short.json {key}", value, report, trailing_space=key == "booking")
    for resident in json.loads((texts / "residents.json").read_text(encoding="utf-8")):
        where = f"residents.json form {resident['form']}"
        check_typography(where + " caption", resident["caption"], report)
        bio = resident["bio"]
        if isinstance(bio, str):  # the chief's one paragraph
            check_typography(where + " bio", bio, report, dashes=EN_DASH, trailing_space=True)
        else:
            for line in bio:
                check_typography(where + " bio", line, report)
    art = texts.parent / "art"
    if art.is_dir():
        for where, value in art_strings(art):
            check_typography(where, value, report, fragment=True)


# Short forms of given names that the residents' captions use.
FULL_NAME = {"Толя": "Анатолий", "Гена": "Геннадий", "Стёпа": "Степан", "Оля": "Ольга"}
TITLE_NAME = re.compile(r"^([А-ЯЁ][а-яё]+) ([А-ЯЁ][а-яё]+)$")
CREDIT_NAME = re.compile(r"^([А-ЯЁ][а-яё]+) ([А-ЯЁ]+)$")
CAPTION_NAME = re.compile(r'^([А-ЯЁ][а-яё]+) (?:[«"][^«»"]+[»"] )?([А-ЯЁ][а-яё]+)(?: \(.+\))?$')


def people(texts):
    """(where, given name, surname) of every person the program names: the
    residents, the TV text's credits, the pictures' authors and captions."""
    for resident in json.loads((texts / "residents.json").read_text(encoding="utf-8")):
        match = CAPTION_NAME.match(resident["caption"])
        if match:
            yield f"residents.json form {resident['form']}", *match.groups()
    tv = (texts / "tvshow.txt").read_text(encoding="utf-8")
    for number, line in enumerate(tv.split("\n"), 1):
        for name in line.split(", "):
            match = CREDIT_NAME.match(name)
            if match:
                yield f"tvshow.txt:{number}", match.group(1), match.group(2).capitalize()
    art = texts.parent / "art"
    if art.is_dir():
        for where, value in art_strings(art):
            match = TITLE_NAME.match(value)
            if match:
                yield where, *match.groups()


def check_names(texts, report):
    """Each person has a given name and a surname that nobody else has (a
    surname counts in both genders: Сомов and Сомова are one surname)."""
    persons = {}
    for where, given, surname in people(texts):
        persons.setdefault((FULL_NAME.get(given, given), surname), where)
    for part, key in (("given name", lambda g, s: g), ("surname", lambda g, s: re.sub(r"а$", "", s))):
        seen = {}
        for (given, surname), where in persons.items():
            seen.setdefault(key(given, surname), []).append(f"{given} {surname} ({where})")
        for value, holders in seen.items():
            report.check(len(holders) == 1, f"the {part} {value} is shared by {'; '.join(holders)}")
    return len(persons)


def check_usage(texts, report):
    """Every text the program shows, the pictures' texts among them."""
    for path in sorted(texts.glob("*.txt")) + sorted(texts.glob("*.json")):
        raw = path.read_text(encoding="utf-8")
        strings = json_strings(json.loads(raw)) if path.suffix == ".json" else [raw]
        for text in strings:
            for pattern, advice in USAGE:
                for match in pattern.finditer(text):
                    report.check(False, f"{path.name}: {match.group(0)!r}: write {advice}")


def main(argv):
    texts = Path(argv[1]) if len(argv) > 1 else Path(__file__).resolve().parent.parent / "assets" / "texts"
    report = Report()
    concerts = check_concerts(texts / "concerts.txt", report)
    jokes = check_jokes(texts / "jokes.txt", report)
    short = check_short(texts / "short.json", report)
    check_usage(texts, report)
    check_our_typography(texts, report)
    persons = check_names(texts, report)

    print(f"concerts.txt: {concerts[0]} characters, {concerts[1]} lines")
    print(f"jokes.txt: {jokes[0]} characters, {jokes[1]} lines, items {jokes[2]}, {jokes[3]} drawn lines")
    booking_length, booking_width = short["booking"]
    print(f"booking: {booking_length} characters, {booking_width} px")
    caption_length, caption_lines, caption_drawn = short["wallpapers_caption"]
    print(f"wallpapers_caption: {caption_length} characters, {caption_lines} lines, {caption_drawn} drawn lines")
    address_length, address_width = short["web_address"]
    print(f"web_address: {address_length} characters, {address_width} px")
    print(f"{persons} people named, each with a name and a surname of their own")

    for failure in report.failures:
        print("FAIL:", failure)
    print("OK" if not report.failures else f"{len(report.failures)} failure(s)")
    return 0 if not report.failures else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv))
