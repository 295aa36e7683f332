/*
 * Builds the Video tab's input rows inside a caller's grid and registers every widget it creates
 * with the window's control registry, by name and usually an index, so other code can reach it by
 * that name. A numeric field is a 64-pixel text box wrapped in a NumericField, followed by a plus
 * and a minus tool button, with its caption in one column and the controls in the next. Check
 * boxes are laid down columns, and each combo is an editable list with a kept-text guard.
 * AddChecksAndFieldsFrame puts a column of checks beside an empty field grid inside a group box,
 * then returns that grid so the caller can fill it with AddVideoField or AddVideoCombo.
 */
#include "editor/windows/tabs/video_fields.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include "editor/widgets/editable_combo.h"
#include "editor/widgets/kept_text_guard.h"
#include "editor/widgets/numeric_field.h"
#include "editor/widgets/qt_text.h"
#include "editor/windows/main/main_window.h"
#include "editor/windows/tabs/field_tables.h"
#include "editor/windows/tabs/tab_page.h"

namespace kestrane {
void AddVideoField(INI& window, int index, QGridLayout* grid, int row, int column) {
    // at() throws std::out_of_range for an index outside kVideoFields rather than reading past the
    // table.
    const FieldRow& entry = kVideoFields.at(static_cast<size_t>(index));
    QWidget* parent = grid->parentWidget();
    auto* box = new QLineEdit(parent);
    box->setFixedWidth(64);
    // The min-refresh-rate row is bound and registered under its own unindexed name, and every
    // other row goes under tbx_video with its table index. The rule binding here and the registry
    // branch below must make the same choice.
    const ControlRef bound =
        index == kMinRefRateIndex ? ControlRef{"tbx_MinRefRate"} : ControlRef{"tbx_video", index};
    auto* field = new NumericField(box, BoundRule(entry.rule, bound), entry.steps);
    auto* plus = new QToolButton(parent);
    auto* minus = new QToolButton(parent);
    plus->setText("+");
    minus->setText("-");
    for (QToolButton* b : {plus, minus}) {
        b->setFocusPolicy(Qt::NoFocus);  // a step leaves the remembered text alone
        b->setFixedSize(20, 20);
    }
    plus->setObjectName(QString("b_VideoAdd%1").arg(index));
    minus->setObjectName(QString("b_VideoSub%1").arg(index));
    // The steppers act on the NumericField, not directly on the text box.
    ConnectSteppers(field, plus, minus);
    if (index == kMinRefRateIndex) {
        box->setObjectName("tbx_MinRefRate");
        window.Controls().Add("tbx_MinRefRate", box);
    } else {
        box->setObjectName(QString("tbx_video%1").arg(index));
        window.Controls().Add("tbx_video", index, box);
    }
    window.Controls().Add("b_VideoAdd", index, plus);
    window.Controls().Add("b_VideoSub", index, minus);

    auto* line = new QHBoxLayout;
    line->setSpacing(2);
    line->addWidget(box);
    line->addWidget(plus);
    line->addWidget(minus);
    line->addStretch(1);
    // The caption takes the given column and the box with its buttons takes the next one, so each
    // field uses two grid columns.
    grid->addWidget(new QLabel(ProgramTextToQt(entry.caption), parent), row, column);
    grid->addLayout(line, row, column + 1);
}

void AddChecks(INI& window, QGridLayout* grid, std::string_view name,
               std::span<const char* const> captions, int perColumn, int column) {
    QWidget* parent = grid->parentWidget();
    for (size_t i = 0; i < captions.size(); ++i) {
        const int index = static_cast<int>(i);
        auto* box = new QCheckBox(captions[i], parent);
        box->setObjectName(ProgramTextToQt(name) + QString::number(index));
        window.Controls().Add(name, index, box);
        // With perColumn 3, checks 0 to 2 fill rows 0 to 2 of column, check 3 starts row 0 of
        // column + 1, and check 5 lands at row 2 of column + 1.
        grid->addWidget(box, index % perColumn, column + index / perColumn);
    }
}

QGridLayout* AddChecksAndFieldsFrame(INI& window, QWidget* page, const char* caption,
                                     const char* objectName, std::string_view name,
                                     std::span<const char* const> captions) {
    auto* frame = new QGroupBox(caption, page);
    frame->setObjectName(objectName);
    auto* columns = new QHBoxLayout(frame);
    auto* checkBox = new QWidget(frame);
    auto* checks = new QGridLayout(checkBox);
    checks->setContentsMargins(0, 0, 0, 0);
    // Passing the full count as perColumn keeps every check in a single column.
    AddChecks(window, checks, name, captions, static_cast<int>(captions.size()));
    columns->addWidget(checkBox, 0, Qt::AlignTop);
    auto* fieldBox = new QWidget(frame);
    auto* fields = new QGridLayout(fieldBox);
    fields->setContentsMargins(0, 0, 0, 0);
    columns->addWidget(fieldBox, 0, Qt::AlignTop);
    PageRow(page)->addWidget(frame, 0, Qt::AlignTop);
    // The grid is returned empty, and whatever the caller adds becomes the frame's right-hand
    // column.
    return fields;
}

void AddVideoCombo(INI& window, int index, const char* caption,
                   std::span<const char* const> entries, QGridLayout* grid, int row, int column) {
    QWidget* parent = grid->parentWidget();
    auto* combo = new QComboBox(parent);
    combo->setObjectName(QString("cbx_Video%1").arg(index));
    MakeEditable(combo);
    // The guard's label uses the trimmed caption, so a caption of " Gamma " gives "The Video tab's
    // Gamma box".
    GuardKeptText(combo, TextHome::VideoSetting,
                  "The Video tab's " + QString(caption).trimmed().toStdString() + " box");
    // Text typed into the box is never added to the list as a new entry.
    combo->setInsertPolicy(QComboBox::NoInsert);
    for (const char* entry : entries) combo->addItem(entry);
    // No entry is chosen, so the box starts blank until a loader puts text in it.
    combo->setCurrentIndex(-1);
    combo->setMinimumWidth(120);
    window.Controls().Add("cbx_Video", index, combo);
    grid->addWidget(new QLabel(caption, parent), row, column);
    grid->addWidget(combo, row, column + 1);
}

}  // namespace kestrane
