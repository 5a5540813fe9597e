#pragma once

#include <QPushButton>
#include <functional>

// A push button that does its Action when clicked. Takes no keyboard focus,
// so keys keep going to its window.
class BevelButton : public QPushButton
{
public:
    BevelButton(const QString& caption, QWidget* parent);

    std::function<void()> Action;
    void setFontFace(const QString& family, int pixelSize);
};
