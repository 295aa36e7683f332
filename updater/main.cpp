// Patchwell: the updater of Kestrane INI.
#include <QApplication>

#include "updater/window/auto_patcher.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    patchwell::frmAutoPatcher window;
    if (!window.Form_Load()) return 1;
    return app.exec();
}
