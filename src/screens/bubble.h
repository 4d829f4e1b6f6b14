// What the host says in his speech bubble on the main menu, for the screen
// and the tests.
#pragma once

#include <string_view>

namespace kirmavo::screens::bubble {

// clang-format off

inline constexpr std::string_view kInstruction =
    "Для начала проверим тебя на алкогольное опьянение. Попробуй навести курсор на лучший в мире комедийный клуб и кликнуть по нему разок...";
inline constexpr std::string_view kHot =
    "Горячо! У тебя получается. Сделай то, что ты должен сделать...";
inline constexpr std::string_view kSuccess =
    "У тебя получилось. Ты на все 97'5 трезв. Теперь тыкай всюду, может куда-нибудь и поподёшь...";
inline constexpr std::string_view kFirstWarning =
    "Ты пьяный? Попрошу не тыкать в меня, у меня пухнет голова от такого дурачества. Здесь я устанавливаю правила, иначе нам придётся расстаться!";
inline constexpr std::string_view kSecondWarning =
    "Ты сам напросился... Мы расстаёмся, да???";

// clang-format on

}  // namespace kirmavo::screens::bubble
