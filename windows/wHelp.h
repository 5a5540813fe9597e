#pragma once

#include "platform/Window.h"

class Canvas;
class Label;
class QTextEdit;

// The help window: blue topic labels on the left choose the text shown in
// the read-only text area; the red line under it opens the product web page.
class wHelp : public Window
{
    Q_OBJECT

public:
    wHelp();

    QTextEdit* EditField1 = nullptr; // the text pane showing the chosen help text
    Label* StaticText1 = nullptr; // the web address
    Label* StaticText2 = nullptr; // "General Information"
    Label* StaticText3 = nullptr; // "System Requirements"
    Label* StaticText4 = nullptr; // "What's new in this version?"
    Label* StaticText5 = nullptr; // "Frequently Asked Questions"
    Label* StaticText7 = nullptr; // "Support"
    Label* StaticText8 = nullptr; // "Use and Distribution"
    Label* StaticText9 = nullptr; // "Other Titles"
    Canvas* Canvas1 = nullptr; // the picture of Princess Tansy under the topics

    void Event_Open() override;
    void Event_EnableMenuItems(MenuItems& items) override;

    bool StaticText1_MouseDown(QPoint point);
    void StaticText1_MouseUp(QPoint point);
    // A topic label: the press is taken, the release shows the topic's text.
    bool Topic_MouseDown(QPoint point);
    void Topic_MouseUp(const QString& text);
};
