/*
 * Runs the modeless dialog that asks for a new profile's name and hands it to CreateProfile.
 * OpenNewProfileDialog keeps at most one open at a time through the file-scope pointer g_dialog.
 * OK, Cancel, Escape and the window's close button all end in Unload, which clears that pointer,
 * hides the dialog and schedules its deletion; OK does so only when CreateProfile answers Close.
 */
#include "editor/windows/tools/new_profile_dialog.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "editor/store/profile_names.h"
#include "editor/widgets/kept_text_guard.h"
#include "editor/windows/main/main_window.h"
#include "editor/windows/tools/profiles.h"
#include "platform/base/ansi.h"
#include "platform/message_box.h"

namespace kestrane {
namespace {

// A QPointer turns null when the dialog it holds is deleted, so NewProfileDialog cannot hand out a
// dangling pointer.
QPointer<frmNewProfile> g_dialog;

}  // namespace

frmNewProfile::frmNewProfile(INI& owner)
    : QDialog(&owner),
      owner_(owner),
      name_(new QLineEdit(this)),
      ok_(new QPushButton("OK", this)),
      cancel_(new QPushButton("Cancel", this)) {
    setObjectName("frmNewProfile");
    setWindowTitle("Kestrane INI - New Profile");
    setModal(false);

    auto* label = new QLabel("New Profile Name", this);
    label->setBuddy(name_);
    name_->setObjectName("tbxNewProfile");
    name_->setMinimumWidth(260);
    GuardKeptText(name_, TextHome::ProfileName);
    ok_->setObjectName("OKButton");
    // Enter presses OK; Cancel is kept from taking the default when it has the focus.
    ok_->setDefault(true);
    cancel_->setObjectName("CancelButton");
    cancel_->setAutoDefault(false);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok_);
    buttons->addWidget(cancel_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(name_);
    layout->addLayout(buttons);

    connect(ok_, &QPushButton::clicked, this, &frmNewProfile::OKButton_Click);
    connect(cancel_, &QPushButton::clicked, this, &frmNewProfile::CancelButton_Click);
}

void frmNewProfile::Form_Load() {
    name_->clear();
    show();
    // Typing goes to the name at once, as it does in a dialog the platform opens.
    activateWindow();
    name_->setFocus();
}

void frmNewProfile::OKButton_Click() {
    // The name is stored as 8-bit text; one that would come back different is refused. It goes
    // on as program text, the form the folder's path and Kestrane.ini's line are made from.
    if (const auto unkept = HeldUnkeptText(name_, "No profile was made.")) {
        platform::ShowMessage(*unkept, platform::MsgButtons::Ok, {}, this);
        return;
    }
    const std::string name = platform::ToProgramText(name_->text());
    // CreateProfile answers StayOpen after each refusal or failure, so the player can correct the
    // name; an empty name answers Close, so OK with nothing typed just closes.
    if (CreateProfile(owner_, name, this) == NewProfileNext::Close) Unload();
}

void frmNewProfile::CancelButton_Click() {
    Unload();
}

// Escape would otherwise only hide the dialog and leave g_dialog set, and a later
// OpenNewProfileDialog would then return without showing anything.
void frmNewProfile::reject() {
    CancelButton_Click();
}

void frmNewProfile::closeEvent(QCloseEvent* event) {
    event->accept();
    CancelButton_Click();
}

void frmNewProfile::Unload() {
    // The check keeps a dialog that is not the registered one from clearing another's
    // registration.
    if (g_dialog == this) g_dialog = nullptr;
    hide();
    deleteLater();
}

void OpenNewProfileDialog(INI& owner) {
    // A second call while one is open does nothing: it neither raises nor refocuses the open
    // dialog.
    if (g_dialog) return;
    g_dialog = new frmNewProfile(owner);
    g_dialog->Form_Load();
}

frmNewProfile* NewProfileDialog() {
    return g_dialog;
}

}  // namespace kestrane
