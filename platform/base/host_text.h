// Host names as text: the host names files with bytes, the programs with letters, and only a
// name whose bytes are UTF-8 text can go from one to the other and back.
#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace platform {

// A host path's bytes are UTF-8 text: the programs can name it (a Latin-1 "caf\xE9" is not).
bool IsHostText(std::string_view hostPath);
// A host path for a message: its letters as program text, and each byte that is no UTF-8 text
// written out as "\xE9", so the player sees which name is meant and what is wrong with it.
std::string ReadableHostPath(std::string_view hostPath);
// What is wrong with such a path, for a message beside it: "\xE9 there is a byte that UTF-8 has
// no letter for".
std::string NotTextNote(std::string_view hostPath);
// A host name that is not UTF-8 text may be the one `name` means: each byte of it that is no
// UTF-8 text stands for one letter (as in Latin-1 or another single-byte encoding), and the rest
// is `name`'s letters without regard to case.
bool MayBeNamed(std::string_view hostName, const QString& name);

}  // namespace platform
