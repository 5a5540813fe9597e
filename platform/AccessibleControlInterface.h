#pragma once

#include <QAccessibleWidget>

class AccessibleControl;

// How screen readers see a control of the program's own (AccessibleControl):
// its role, its checked state, a press action that clicks it where a click
// does something, and for a line of text its text as the name unless it was
// given another.
class AccessibleControlInterface : public QAccessibleWidget
{
public:
    AccessibleControlInterface(QWidget* widget, AccessibleControl* control);

    // Makes Qt describe such controls through this interface; run once the
    // application object exists.
    static void install();

    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    QString text(QAccessible::Text t) const override;
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;

private:
    AccessibleControl* m_control;
};
