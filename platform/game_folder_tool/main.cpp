// kestrane_game_folder: tells what the editor reads as the game's folder in the Wine prefix
// ($WINEPREFIX, else ~/.wine), with the editor's own code, so that scripts/demo_prefix.sh and
// the editor never disagree. Prints "name=value" lines (UTF-8): folder (the registry's text),
// key (the key it came from), host (the host folder), exists (yes or no), and problem (the
// editor's message when it could not start on the game). Exits 0 when the game's System folder
// holds User.ini and UT2004.ini, else 1.
#include <cstdio>
#include <string>

#include "platform/base/ansi.h"
#include "platform/base/game_folder.h"

namespace {

void Print(const char* name, const std::string& programText) {
    const QByteArray utf8 = platform::FromProgramText(programText).toUtf8();
    std::printf("%s=%s\n", name, utf8.constData());
}

}  // namespace

int main() {
    const platform::GameFolderReading game = platform::ReadGameFolder();
    Print("folder", game.folder);
    Print("key", game.key);
    std::printf("host=%s\n", game.hostFolder.c_str());
    std::printf("exists=%s\n", game.folderExists ? "yes" : "no");
    Print("problem", game.problem);
    return game.problem.empty() ? 0 : 1;
}
