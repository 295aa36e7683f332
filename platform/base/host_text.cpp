/*
 * Tells whether a host path's bytes are UTF-8 text and shows bytes that are not. Utf8SequenceAt is
 * the only validator. IsHostText walks the path with it. ReadableHostPath keeps valid sequences
 * and writes each bad byte as \xNN. NotTextNote lists the distinct bad bytes. MayBeNamed matches a
 * host name letter by letter, ignoring case.
 */
#include "platform/base/host_text.h"

#include <QList>
#include <QString>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "platform/base/ansi.h"

namespace platform {
namespace {

// The length of the UTF-8 sequence that starts at `i`; 0 when the byte there starts none (a
// stray continuation byte, an overlong form, a surrogate, a cut sequence).
size_t Utf8SequenceAt(std::string_view s, size_t i) {
    const auto at = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char c = at(i);
    if (c < 0x80) return 1;
    size_t n = 0;
    // Some lead bytes narrow the second byte's range. E0 and F0 need at least A0 and 90 to shut
    // out overlong forms, ED stops at 9F to shut out surrogates, and F4 stops at 8F to stay within
    // U+10FFFF.
    unsigned char low = 0x80, high = 0xBF;  // the second byte's range
    if (c >= 0xC2 && c <= 0xDF) {
        n = 2;
    } else if (c >= 0xE0 && c <= 0xEF) {
        n = 3;
        if (c == 0xE0) low = 0xA0;
        if (c == 0xED) high = 0x9F;
    } else if (c >= 0xF0 && c <= 0xF4) {
        n = 4;
        if (c == 0xF0) low = 0x90;
        if (c == 0xF4) high = 0x8F;
    } else {
        // Bytes 80–C1 (continuation bytes and overlong two-byte leads) and F5–FF start no
        // sequence.
        return 0;
    }
    // A cut sequence is rejected before anything past the end is read. A lone "\xC3" at the end
    // gives n=2, and i+2 > size, so the answer is 0.
    if (i + n > s.size() || at(i + 1) < low || at(i + 1) > high) return 0;
    // Every byte after the second must be a continuation byte, 80–BF.
    for (size_t k = 2; k < n; ++k) {
        if (at(i + k) < 0x80 || at(i + k) > 0xBF) return 0;
    }
    return n;
}

// A byte that is no UTF-8 text, as a message shows it: "\xE9".
QString WrittenOut(unsigned char byte) {
    char text[5];
    // The five bytes hold "\xE9": four characters and the terminator.
    std::snprintf(text, sizeof text, "\\x%02X", byte);
    return QLatin1String(text);
}

}  // namespace

bool IsHostText(std::string_view hostPath) {
    for (size_t i = 0; i < hostPath.size();) {
        const size_t n = Utf8SequenceAt(hostPath, i);
        if (n == 0) return false;
        i += n;
    }
    return true;
}

std::string ReadableHostPath(std::string_view hostPath) {
    QString shown;
    for (size_t i = 0; i < hostPath.size();) {
        if (const size_t n = Utf8SequenceAt(hostPath, i); n > 0) {
            shown += QString::fromUtf8(hostPath.data() + i, static_cast<qsizetype>(n));
            i += n;
            continue;
        }
        // Only the bad byte is skipped, so the byte after it is checked again on its own: "\xC3("
        // shows as "\xC3(".
        shown += WrittenOut(static_cast<unsigned char>(hostPath[i]));
        ++i;
    }
    return ToProgramText(shown);
}

std::string NotTextNote(std::string_view hostPath) {
    std::vector<QString> bytes;
    for (size_t i = 0; i < hostPath.size();) {
        if (const size_t n = Utf8SequenceAt(hostPath, i); n > 0) {
            i += n;
            continue;
        }
        const QString byte = WrittenOut(static_cast<unsigned char>(hostPath[i++]));
        // Each bad byte is listed once, in the order first seen: "a\xE9b\xE9\xFF" gives "\xE9 and
        // \xFF there are bytes that UTF-8 has no letter for".
        if (std::find(bytes.begin(), bytes.end(), byte) == bytes.end()) bytes.push_back(byte);
    }
    QString note;
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (i > 0) note += i + 1 == bytes.size() ? " and " : ", ";
        note += bytes[i];
    }
    note += bytes.size() == 1 ? " there is a byte" : " there are bytes";
    return ToProgramText(note) + " that UTF-8 has no letter for";
}

bool MayBeNamed(std::string_view hostName, const QString& name) {
    const QList<uint> letters = name.toUcs4();
    qsizetype at = 0;
    // `at` moves one letter for each host sequence, and a byte that is not UTF-8 takes up one
    // letter unchecked. So "caf\xE9" may be named "Café": four letters, with \xE9 taking the é.
    for (size_t i = 0; i < hostName.size(); ++at) {
        // The host name has more letters than `name`.
        if (at >= letters.size()) return false;
        const size_t n = Utf8SequenceAt(hostName, i);
        if (n == 0) {  // one byte of a single-byte encoding: one letter, whichever
            ++i;
            continue;
        }
        const QString here = QString::fromUtf8(hostName.data() + i, static_cast<qsizetype>(n));
        const char32_t letter = letters[at];
        const QString wanted = QString::fromUcs4(&letter, 1);
        if (here.compare(wanted, Qt::CaseInsensitive) != 0) return false;
        i += n;
    }
    // `name` must be used up as well: any letters left over mean the two names differ.
    return at == letters.size();
}

}  // namespace platform
