/*
 * Builds the IRC tab from two groups: first four chat fields, a default-channel combo box and a
 * text-to-speech check box, then five colour sets. Each control gets an object name and is
 * registered with the window's ControlRegistry under its name and index. Loading and saving find
 * the controls through those entries. Within each group, controls are placed row by row in a
 * shared grid.
 */
#include "editor/windows/tabs/irc_tab.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <array>

#include "editor/widgets/editable_combo.h"
#include "editor/widgets/kept_text_guard.h"
#include "editor/widgets/numeric_field.h"
#include "editor/widgets/qt_text.h"
#include "editor/windows/main/main_window.h"
#include "editor/windows/tabs/colour_fields.h"
#include "editor/windows/tabs/field_tables.h"
#include "editor/windows/tabs/tab_page.h"

namespace kestrane {
namespace {

// Captions of the five IRC colour sets; each is passed to AddColourSet together with its index.
constexpr std::array<const char*, 5> kChatColours = {
    "IRC Text Color", "IRC Nick Color", "IRC Action Color", "IRC Info Color", "IRC Link Color"};

}  // namespace

// Parented to the irc page, so this object lives as long as that page.
IrcTab::IrcTab(INI& window) : QObject(window.Tab("irc")) {
    setObjectName("IrcTab");
    QWidget* page = window.Tab("irc");
    ControlRegistry& controls = window.Controls();

    auto* chat = new QGroupBox("IRC", page);
    auto* grid = new QGridLayout(chat);
    int row = 0;
    for (int i = 0; i < static_cast<int>(kChatFields.size()); ++i, ++row) {
        const FieldRow& entry = kChatFields[static_cast<size_t>(i)];
        auto* box = new QLineEdit(chat);
        box->setObjectName(QString("tbx_IRC%1").arg(i));
        // The two name boxes get a wider minimum width than the two count boxes.
        box->setMinimumWidth(i < 2 ? 160 : 56);
        // Wraps the line edit in a NumericField using the row's rule and steps. The kind comes
        // from the setting bound to tbx_IRC with the same index.
        new NumericField(box, BoundRule(entry.rule, {"tbx_IRC", i}), entry.steps);
        // Only the nick name and the full name are guarded as kept text, each with its own
        // TextHome.
        if (i < 2) GuardKeptText(box, i == 0 ? TextHome::IrcNickName : TextHome::IrcFullName);
        controls.Add("tbx_IRC", i, box);
        grid->addWidget(new QLabel(ProgramTextToQt(entry.caption), chat), row, 0);
        grid->addWidget(box, row, 1, Qt::AlignLeft);
    }
    // Any channel the file names is shown and saved as it stands.
    auto* channel = new QComboBox(chat);
    channel->setObjectName("cbx_Channel");
    MakeEditable(channel);
    GuardKeptText(channel, TextHome::IrcChannel);
    channel->setMinimumWidth(160);
    controls.Add("cbx_Channel", channel);
    grid->addWidget(new QLabel("Default Channel", chat), row, 0);
    grid->addWidget(channel, row++, 1, Qt::AlignLeft);
    auto* speech = new QCheckBox("IRC Text To Speech", chat);
    speech->setObjectName("c_IRC");
    controls.Add("c_IRC", speech);
    grid->addWidget(speech, row++, 0, 1, 2);
    // Stretches the empty row below the check box so the controls stay packed at the top of the
    // group.
    grid->setRowStretch(row, 1);
    PageRow(page)->addWidget(chat, 0, Qt::AlignTop);

    auto* colours = new QGroupBox("IRC System", page);
    auto* colourGrid = new QGridLayout(colours);
    for (int i = 0; i < static_cast<int>(kChatColours.size()); ++i) {
        AddColourSet(window, i, kChatColours[static_cast<size_t>(i)], colourGrid, i);
    }
    PageRow(page)->addWidget(colours, 0, Qt::AlignTop);
    // The trailing stretch keeps both groups at their natural width on the left of the page row.
    PageRow(page)->addStretch(1);
}

}  // namespace kestrane
