/*
 * Builds one numeric entry with up and down step buttons, places it with its caption in two
 * neighbouring grid cells, and registers the box and both buttons in the window's control registry
 * under their names plus the given index.
 */
#include "editor/windows/tabs/arrow_field.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include "editor/widgets/numeric_field.h"
#include "editor/widgets/qt_text.h"
#include "editor/windows/main/main_window.h"
#include "editor/windows/tabs/field_tables.h"

namespace kestrane {
// Returns the box. Object names are name plus index, so names.box "tbx_Comm" with index 3 gives
// "tbx_Comm3". The caption takes `column` and the box with its arrows takes `column + 1`, so each
// field fills two grid columns.
QLineEdit* AddArrowField(INI& window, const FieldRow& entry, const ArrowFieldNames& names,
                         int index, QGridLayout* grid, int row, int column, int width) {
    QWidget* parent = grid->parentWidget();
    auto* box = new QLineEdit(parent);
    box->setObjectName(ProgramTextToQt(names.box) + QString::number(index));
    box->setFixedWidth(width);
    // The table entry's rule is bound to this box's registry name and index.
    auto* field = new NumericField(box, BoundRule(entry.rule, {names.box, index}), entry.steps);
    auto* up = MakeStepButton(true, parent);
    auto* down = MakeStepButton(false, parent);
    up->setObjectName(ProgramTextToQt(names.up) + QString::number(index));
    down->setObjectName(ProgramTextToQt(names.down) + QString::number(index));
    ConnectSteppers(field, up, down);
    window.Controls().Add(names.box, index, box);
    window.Controls().Add(names.up, index, up);
    window.Controls().Add(names.down, index, down);

    // The arrows stack with no gap between them, to the right of the box.
    auto* arrows = new QVBoxLayout;
    arrows->setSpacing(0);
    arrows->addWidget(up);
    arrows->addWidget(down);
    auto* line = new QHBoxLayout;
    line->setSpacing(2);
    line->addWidget(box);
    line->addLayout(arrows);
    grid->addWidget(new QLabel(ProgramTextToQt(entry.caption), parent), row, column);
    grid->addLayout(line, row, column + 1);
    return box;
}

}  // namespace kestrane
