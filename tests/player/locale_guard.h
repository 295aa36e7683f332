// Sets the regional number separators for one test and restores the user's afterwards: C and
// en_US ('.', ','), de_DE (',', '.'), fr_FR (',', U'\u202F').
#pragma once

#include "platform/base/regional.h"

namespace kestrane::test {

// The locales tables run under, by the separators each one uses.
struct Locale {
    const char* name;
    char32_t decimal;
    char32_t group;
};
inline constexpr Locale kC{"C", '.', ','};
inline constexpr Locale kEnUS{"en_US", '.', ','};
inline constexpr Locale kDeDE{"de_DE", ',', '.'};
inline constexpr Locale kFrFR{"fr_FR", ',', U'\u202F'};

class LocaleGuard {
  public:
    LocaleGuard(char32_t decimal, char32_t group) {
        platform::SetDecimalSeparatorForTest(decimal);
        platform::SetDigitGroupSeparatorForTest(group);
    }
    explicit LocaleGuard(const Locale& locale) : LocaleGuard(locale.decimal, locale.group) {}
    ~LocaleGuard() {
        platform::SetDecimalSeparatorForTest(U'\0');
        platform::SetDigitGroupSeparatorForTest(U'\0');
    }
    LocaleGuard(const LocaleGuard&) = delete;
    LocaleGuard& operator=(const LocaleGuard&) = delete;
};

}  // namespace kestrane::test
