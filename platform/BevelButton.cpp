/*
 * Builds a button with black text that takes no focus and runs Action on each click when one is
 * set; setFontFace changes only the family and pixel size.
 */
#include "BevelButton.h"

BevelButton::BevelButton(const QString& caption, QWidget* parent)
    : QPushButton(caption, parent)
{
    setFocusPolicy(Qt::NoFocus);
    QPalette p = palette();
    p.setColor(QPalette::ButtonText, Qt::black);
    setPalette(p);
    connect(this, &QPushButton::clicked, this, [this] {
        if (Action)
            Action();
    });
}

void BevelButton::setFontFace(const QString& family, int pixelSize)
{
    QFont f = font();
    f.setFamily(family);
    f.setPixelSize(pixelSize);
    setFont(f);
}
