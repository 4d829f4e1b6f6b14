// The twelve designed profile pages, Form5 to Form16: each page is one
// picture, the screen's own, with a hotspot over its drawn "ВСЕ РЕЗИДЕНТЫ"
// button. The one table of their sizes and hotspots, for the screens and
// the tests.
#pragma once

#include <string_view>

#include "ui/model.h"

namespace kirmavo::screens {

struct Page {
  FormId id;
  std::string_view name;
  int width, height;  // client area, twips
  ui::Colour backColor;
  std::string_view picture;
  ui::Twips hotspot;
};

namespace pagecolour {
inline constexpr ui::Colour kOrange = 0x000080FF;
inline constexpr ui::Colour kLightRed = 0x008080FF;
inline constexpr ui::Colour kLightBlue = 0x00FF8080;
inline constexpr ui::Colour kGreen = 0x0000FF00;
}  // namespace pagecolour

// clang-format off
inline constexpr Page kPages[] = {
    {Form5, "Form5", 8205, 5100, pagecolour::kOrange, "form5-page.jpg", {240, 4560, 1575, 255}},
    {Form6, "Form6", 8220, 5190, pagecolour::kOrange, "form6-page.jpg", {240, 4680, 1575, 255}},
    {Form7, "Form7", 8220, 5190, pagecolour::kOrange, "form7-page.jpg", {240, 4680, 1575, 255}},
    {Form8, "Form8", 8220, 5190, pagecolour::kOrange, "form8-page.jpg", {240, 4680, 1575, 255}},
    {Form9, "Form9", 8220, 5190, pagecolour::kOrange, "form9-page.jpg", {240, 4680, 1575, 255}},
    {Form10, "Form10", 8235, 4920, pagecolour::kOrange, "form10-page.jpg", {240, 4320, 1695, 375}},
    {Form11, "Form11", 8220, 4350, pagecolour::kLightRed, "form11-page.jpg", {240, 3840, 1575, 255}},
    {Form12, "Form12", 8235, 5190, pagecolour::kLightRed, "form12-page.jpg", {240, 4680, 1575, 255}},
    {Form13, "Form13", 8220, 5175, pagecolour::kLightRed, "form13-page.jpg", {240, 4680, 1575, 255}},
    {Form14, "Form14", 8220, 5190, pagecolour::kLightBlue, "form14-page.jpg", {240, 4680, 1575, 255}},
    {Form15, "Form15", 8220, 5190, pagecolour::kGreen, "form15-page.jpg", {240, 4680, 1575, 255}},
    {Form16, "Form16", 8220, 6480, pagecolour::kOrange, "form16-page.jpg", {240, 5880, 1575, 375}},
};

// clang-format on

}  // namespace kirmavo::screens
