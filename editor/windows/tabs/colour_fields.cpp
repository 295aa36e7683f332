/*
 * Builds colour sets, each a read-only preview box beside red, green and blue numeric fields with
 * + and - buttons, all registered under the set number. Any change in a channel box recolours the
 * preview from the three texts, each clamped to 0..255, and picks white or black caption text by
 * brightness. BuildCommColourSets puts sets 5 to 8 on the comm page and adds nothing unless that
 * page already holds the "BeaconColors" frame with a vertical layout. BuildCrosshairColourSets
 * puts sets 9 to 24 into the weapon frames registered as "Frame7" 0 to 15.
 */
#include "editor/windows/tabs/colour_fields.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <array>

#include "editor/store/leading_number.h"
#include "editor/store/number_readings.h"
#include "editor/widgets/numeric_field.h"
#include "editor/widgets/qt_text.h"
#include "editor/windows/main/main_window.h"
#include "editor/windows/tabs/field_tables.h"
#include "editor/windows/tabs/tab_page.h"
#include "platform/base/ansi.h"

namespace kestrane {
namespace {

// Rounds the number FieldNumber reads from the text with RoundToInt16, then clamps it into 0..255:
// a reading of 300 becomes 255 and -4 becomes 0.
std::uint32_t Paintable(std::string_view text) {
    const int v = RoundToInt16(FieldNumber(text));
    return static_cast<std::uint32_t>(v < 0 ? 0 : (v > 255 ? 255 : v));
}

// Registry names of one channel's box and its + and - buttons; the set number is supplied as the
// index.
struct Channel {
    const char* box;
    const char* add;
    const char* sub;
};
// The order is red, green, blue, and both `boxes` in AddColourSet and the arguments to
// PreviewColour rely on it.
constexpr std::array<Channel, 3> kChannels = {{
    {"txb_IRC_Red", "b_IRC_Red_Add", "b_IRC_Red_Sub"},
    {"txb_IRC_Green", "b_IRC_Green_Add", "b_IRC_Green_Sub"},
    {"txb_IRC_Blue", "b_IRC_Blue_Add", "b_IRC_Blue_Sub"},
}};

// Two of these 16 by 11 buttons stack beside one channel box.
QToolButton* SignButton(const char* sign, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setText(sign);
    button->setFocusPolicy(Qt::NoFocus);  // a step leaves the remembered text alone
    button->setFixedSize(16, 11);
    return button;
}

// The crosshair colour frames, by weapon, in the order of the sets 9 to 24.
constexpr std::array<const char*, 16> kWeaponFrames = {
    "REDEEMER",        "ION PAINTER",    "CLASSIC SNIPER",   "LIGHTNING GUN",
    "ROCKET LAUNCHER", "FLAK CANNON",    "GRENADE LAUNCHER", "MINIGUN",
    "AVRiL",           "LINK GUN",       "SHOCK RIFLE",      "MINE LAYER",
    "BIO-RIFLE",       "ASSUALST RIFLE", "SHIELD GUN",       "TRANSLAUNCHER"};

}  // namespace

// Packs red into the low byte, green into the next and blue into the third: red 255, green 128,
// blue 0 gives 255 + 32768 + 0 = 33023.
std::uint32_t PreviewColour(std::string_view red, std::string_view green, std::string_view blue) {
    return Paintable(red) + 256 * Paintable(green) + 65536 * Paintable(blue);
}

// The preview takes column 0 of `row` and shows the caption; the channels take columns 1 to 3. The
// controls are named, for example, "txb_IRC_Red5" and "tbx_IRCColor5" for set 5.
void AddColourSet(INI& window, int set, std::string_view caption, QGridLayout* grid, int row) {
    QWidget* parent = grid->parentWidget();
    ControlRegistry& controls = window.Controls();
    auto* preview = new QLineEdit(ProgramTextToQt(caption), parent);
    preview->setObjectName(QString("tbx_IRCColor%1").arg(set));
    preview->setReadOnly(true);
    preview->setFocusPolicy(Qt::NoFocus);
    preview->setAlignment(Qt::AlignCenter);
    preview->setFixedWidth(120);
    controls.Add("tbx_IRCColor", set, preview);
    grid->addWidget(preview, row, 0);

    // Kept so that the repaint lambda below can read all three channels, whichever one changed.
    std::array<QLineEdit*, 3> boxes{};
    for (size_t c = 0; c < kChannels.size(); ++c) {
        const Channel& channel = kChannels[c];
        auto* box = new QLineEdit(parent);
        box->setObjectName(QString("%1%2").arg(channel.box).arg(set));
        box->setFixedWidth(40);
        auto* field = new NumericField(box, BoundRule(kColourChannel.rule, {channel.box, set}),
                                       kColourChannel.steps);
        auto* add = SignButton("+", parent);
        auto* sub = SignButton("-", parent);
        add->setObjectName(QString("%1%2").arg(channel.add).arg(set));
        sub->setObjectName(QString("%1%2").arg(channel.sub).arg(set));
        ConnectSteppers(field, add, sub);
        controls.Add(channel.box, set, box);
        controls.Add(channel.add, set, add);
        controls.Add(channel.sub, set, sub);
        boxes[c] = box;

        auto* signs = new QVBoxLayout;
        signs->setSpacing(0);
        signs->addWidget(add);
        signs->addWidget(sub);
        auto* line = new QHBoxLayout;
        line->setSpacing(2);
        line->addWidget(box);
        line->addLayout(signs);
        grid->addLayout(line, row, static_cast<int>(c) + 1);
    }
    // Connected after the field rule, so the repaint sees the text the rule left.
    for (QLineEdit* box : boxes) {
        // The same repaint runs for each of the three boxes. It captures the registry by reference
        // and the box pointers by value.
        QObject::connect(box, &QLineEdit::textChanged, preview, [&controls, preview, set, boxes] {
            const std::uint32_t colour = PreviewColour(platform::ToAnsi(boxes[0]->text()),
                                                       platform::ToAnsi(boxes[1]->text()),
                                                       platform::ToAnsi(boxes[2]->text()));
            // The background is set through the registry by name and set number, not on `preview`
            // directly.
            controls.SetBackColor({"tbx_IRCColor", set}, colour);
            // The caption stays readable on a dark colour.
            const int r = colour & 0xFF, g = (colour >> 8) & 0xFF, b = (colour >> 16) & 0xFF;
            QPalette palette = preview->palette();
            // The weights 299, 587 and 114 sum to 1000, so 128000 is a weighted mean of 128. Pure
            // blue gives 255 × 114 = 29070, which gets white text; yellow gives 255 × 886 =
            // 225930, which gets black text.
            palette.setColor(QPalette::Text,
                             r * 299 + g * 587 + b * 114 < 128000 ? Qt::white : Qt::black);
            preview->setPalette(palette);
        });
    }
}

// The comm page's beacon frame must already exist with a vertical layout; otherwise the function
// returns before adding anything.
void BuildCommColourSets(INI& window) {
    QWidget* page = window.Tab("comm");
    auto* beacon = page->findChild<QGroupBox*>("BeaconColors");
    auto* beaconLines = beacon ? qobject_cast<QVBoxLayout*>(beacon->layout()) : nullptr;
    if (!beaconLines) return;
    auto* grid = new QGridLayout;
    // Placed after the custom-beacon check box in that frame. This comes before AddColourSet
    // because AddColourSet takes its parent from the grid.
    beaconLines->addLayout(grid);
    // Grids take their parent widget from the frame once added.
    AddColourSet(window, 5, "Blue Team Beacon", grid, 0);
    AddColourSet(window, 6, "Red Team Beacon", grid, 1);
    AddColourSet(window, 7, "Custom Beacon", grid, 2);

    // The HUD colour stands in a frame of its own under the beacon colours.
    auto* hud = new QGroupBox(page);
    hud->setObjectName("HudColor");
    // Unlike the beacon grid, this one is made on its frame, so it has a parent widget at once.
    auto* hudGrid = new QGridLayout(hud);
    AddColourSet(window, 8, "Hud Color", hudGrid, 0);
    // Inserts the HUD frame just after the beacon frame in the first column of the page row. If
    // that item is not a vertical layout, the frame is not placed in any layout.
    if (auto* column = qobject_cast<QVBoxLayout*>(PageRow(page)->itemAt(0)->layout())) {
        column->insertWidget(column->indexOf(beacon) + 1, hud);
    }
}

// Each weapon's crosshair colour stands in that weapon's frame, under its crosshair.
void BuildCrosshairColourSets(INI& window) {
    // Frame index k holds set 9 + k, so "Frame7" 0 gets set 9 and "Frame7" 15 gets set 24. A frame
    // that is missing or has no grid layout is skipped.
    for (int k = 0; k < static_cast<int>(kWeaponFrames.size()); ++k) {
        auto* frame = window.Controls().BuiltAs<QGroupBox>({"Frame7", k});
        auto* grid = frame ? qobject_cast<QGridLayout*>(frame->layout()) : nullptr;
        if (!grid) continue;
        const int row = grid->rowCount() - 1;  // the frame's stretch row
        auto* line = new QGridLayout;
        line->setHorizontalSpacing(4);
        // The stretch moves from the old last row to the row below the new line. This keeps the
        // colour set directly under the frame's contents and the spare space at the bottom.
        grid->setRowStretch(row, 0);
        grid->addLayout(line, row, 0, 1, grid->columnCount());
        grid->setRowStretch(row + 1, 1);
        AddColourSet(window, 9 + k, "Cross Hair Color", line, 0);
    }
}

}  // namespace kestrane
