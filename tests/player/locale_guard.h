// Sets the regional number characters for one test and restores the user's afterwards, for
// the locales the tables run under, with the characters Qt 6.4 gives each of them.
#pragma once

#include <string_view>

#include "platform/base/regional.h"

namespace kestrane::test {

// The locales tables run under, by the number characters each one uses.
struct Locale {
    const char* name;
    char32_t decimal;
    char32_t group;
    std::u32string_view minus = U"-";
};
inline constexpr Locale kC{"C", '.', ','};
inline constexpr Locale kEnUS{"en_US", '.', ','};
inline constexpr Locale kDeDE{"de_DE", ',', '.'};
inline constexpr Locale kFrFR{"fr_FR", ',', U'\u202F'};
inline constexpr Locale kDeCH{"de_CH", '.', U'\u2019'};
inline constexpr Locale kArEG{"ar_EG", U'\u066B', U'\u066C', U"\u061C-"};
inline constexpr Locale kFaIR{"fa_IR", U'\u066B', U'\u066C', U"\u200E\u2212"};
inline constexpr Locale kSvSE{"sv_SE", ',', U'\u00A0', U"\u2212"};
inline constexpr Locale kHiIN{"hi_IN", '.', ','};

class LocaleGuard {
  public:
    LocaleGuard(char32_t decimal, char32_t group, std::u32string_view minus = U"-") {
        platform::SetDecimalSeparatorForTest(decimal);
        platform::SetDigitGroupSeparatorForTest(group);
        platform::SetNegativeSignForTest(minus);
    }
    explicit LocaleGuard(const Locale& locale)
        : LocaleGuard(locale.decimal, locale.group, locale.minus) {}
    ~LocaleGuard() {
        platform::SetDecimalSeparatorForTest(U'\0');
        platform::SetDigitGroupSeparatorForTest(U'\0');
        platform::SetNegativeSignForTest({});
    }
    LocaleGuard(const LocaleGuard&) = delete;
    LocaleGuard& operator=(const LocaleGuard&) = delete;
};

}  // namespace kestrane::test
