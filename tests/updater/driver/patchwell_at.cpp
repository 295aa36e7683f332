// Patchwell against an update list of the caller's (a server on 127.0.0.1), for checks by hand
// on real mounts: placed in a program folder, it runs as Patchwell there, presses Update at once,
// answers every message with its default button and prints the log and the messages.
#include <QApplication>
#include <QPushButton>
#include <cstdio>

#include "platform/connected_state.h"
#include "platform/scripted_responder.h"
#include "updater/program_end.h"
#include "updater/window/auto_patcher.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: patchwell_at <update list URL>\n");
        return 2;
    }
    platform::SetConnectedStateForTest(1);
    platform::ScriptedResponder responder;
    patchwell::SetEndProgramHandlerForTest([] {});  // the log is printed first
    patchwell::frmAutoPatcher window(argv[1]);
    const bool started = window.Form_Load();  // false when it cannot run from its folder
    if (started) {
        window.cmdDone->click();
        std::printf("%s\n", window.LogText().c_str());
    }
    for (const auto& message : responder.Messages()) {
        std::printf("message: %s\n", message.text.c_str());
    }
    if (!started) return 1;
    return patchwell::ProgramHasEnded() ? patchwell::ProgramEndStatus() : 0;
}
