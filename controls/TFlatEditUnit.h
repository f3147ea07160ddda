#pragma once

#include "FlatField.h"

#include <QLineEdit>

// A single-line edit without the platform's sunken border: a 3-pixel frame
// (a border line around two rings in the face colour) and a face colour that
// lights up while the edit has the focus or the pointer is over it. Its
// height follows its font.
class TCustomFlatEdit : public TFlatField<QLineEdit> {
    Q_OBJECT
public:
    explicit TCustomFlatEdit(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void AdjustHeight();
};

// The flat edit as windows place it.
class TFlatEdit : public TCustomFlatEdit {
    Q_OBJECT
public:
    using TCustomFlatEdit::TCustomFlatEdit;
};
