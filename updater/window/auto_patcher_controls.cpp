// The window's controls and their look.
#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "platform/text_edit.h"
#include "updater/window/auto_patcher.h"

namespace patchwell {
namespace {

// Builds a bold, centred label, starting from the label's own font so that only the point size and
// the weight change.
QLabel* Heading(const QString& text, int pointSize, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    QFont font = label->font();
    font.setPointSize(pointSize);
    font.setBold(true);
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

}  // namespace

void frmAutoPatcher::BuildControls() {
    setObjectName("frmAutoPatcher");
    setWindowTitle("Patchwell");
    // The window cannot be resized, so the stretch factors below decide how its fixed 540 by 440
    // space is shared.
    setFixedSize(540, 440);

    // The title is at 20 points and the name under it at 14.
    Label1 = {Heading("Kestrane INI", 20, this), Heading("Patchwell", 14, this)};
    lbl_Welcome = new QLabel(
        "Welcome to the Kestrane INI Patchwell.  To Check for New Updates or Current News "
        "Regarding Kestrane INI, Press the \"Update\" Button",
        this);
    lbl_Welcome->setWordWrap(true);
    lbl_Welcome->setAlignment(Qt::AlignCenter);
    // The log starts hidden. cmdDone_Click hides the welcome text and shows the log, and both have
    // stretch 1, so the log takes the welcome text's place.
    txtMain = new platform::TextEdit(this);
    txtMain->setReadOnly(true);
    txtMain->setAcceptRichText(false);
    txtMain->hide();

    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setMinimum(0);
    ProgressBar1->setValue(0);
    ProgressBar1->setTextVisible(false);
    // Keeping the bar's place while it is hidden stops the labels and buttons below from moving up
    // and down as a download starts and ends.
    QSizePolicy keepPlace = ProgressBar1->sizePolicy();
    keepPlace.setRetainSizeWhenHidden(true);
    ProgressBar1->setSizePolicy(keepPlace);
    ProgressBar1->hide();
    // Both show names from the update list: plain text, never markup.
    lblPercent = new QLabel(this);
    lblPercent->setTextFormat(Qt::PlainText);
    // One line of height is reserved so that the row keeps its height while the percent text is
    // empty.
    lblPercent->setMinimumHeight(lblPercent->fontMetrics().height());
    Label2 = new QLabel(this);
    Label2->setTextFormat(Qt::PlainText);
    Timer1 = new QTimer(this);
    // The constructor connects this 200 ms tick to the download's Timer1_Timer, and
    // SetTimerEnabled starts and stops it.
    Timer1->setInterval(200);

    cmdDone = new QPushButton("Update", this);
    cmdCancel = new QPushButton("Exit", this);
    Command1 = new QPushButton("Launch Kestrane INI", this);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1[0]);
    layout->addWidget(Label1[1]);
    layout->addWidget(lbl_Welcome, 1);
    layout->addWidget(txtMain, 1);
    layout->addWidget(ProgressBar1);
    auto* labels = new QHBoxLayout;
    labels->addWidget(Label2);
    labels->addStretch(1);
    labels->addWidget(lblPercent);
    layout->addLayout(labels);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdDone);
    buttons->addWidget(Command1);
    // The stretch keeps Exit apart at the right, away from Update and Launch.
    buttons->addStretch(1);
    buttons->addWidget(cmdCancel);
    layout->addLayout(buttons);
}

}  // namespace patchwell
