#pragma once

#include "FlatField.h"

#include <QPlainTextEdit>

// A multi-line memo without the platform's sunken border: the same 3-pixel
// frame and lit face as the flat edit; where both scroll bars meet, the
// corner takes the face colour. Tab and Shift+Tab move the focus on.
class TFlatMemo : public TFlatField<QPlainTextEdit> {
    Q_OBJECT
public:
    explicit TFlatMemo(QWidget* parent = nullptr);

protected:
    bool event(QEvent* event) override;

private:
    void PaintScrollBarCorner(QPainter& painter) const;
};
