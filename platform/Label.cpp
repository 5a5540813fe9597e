/*
 * Sets up a black, unfocusable plain-text label and changes its weight, color or face by editing
 * copies of its font and palette.
 */
#include "Label.h"

Label::Label(const QString& text, QWidget* parent)
    : MouseReporting<QLabel>(text, parent)
{
    // Captions and help lines are shown as they stand, never as markup.
    setTextFormat(Qt::PlainText);
    setFocusPolicy(Qt::NoFocus);
    setTextColor(Qt::black);
}

void Label::setBold(bool bold)
{
    // The whole font is copied and set back, so family and size stay as they were.
    QFont f = font();
    f.setBold(bold);
    setFont(f);
}

void Label::setTextColor(const QColor& color)
{
    QPalette p = palette();
    p.setColor(QPalette::WindowText, color);
    setPalette(p);
}

void Label::setFontFace(const QString& family, int pixelSize)
{
    QFont f = font();
    f.setFamily(family);
    f.setPixelSize(pixelSize);
    setFont(f);
}
