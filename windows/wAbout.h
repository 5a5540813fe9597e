#pragma once

#include "platform/Window.h"

class Label;
class QFrame;

// The About window: the banner, and in a framed white box the credits and
// the product web address, which opens the page when clicked.
class wAbout : public Window
{
    Q_OBJECT

public:
    wAbout();

    QFrame* Rectangle1 = nullptr; // the framed white box around the credits
    Label* StaticText5 = nullptr; // developer credit
    Label* StaticText1 = nullptr; // illustrator credit
    Label* StaticText3 = nullptr; // rights notice
    Label* StaticText4 = nullptr; // the web address

    void Event_Open() override;

    bool StaticText4_MouseDown(QPoint point);
    void StaticText4_MouseUp(QPoint point);
};

inline constexpr const char* kDeveloperCredit = "Made by the Glimmerpage developers";
inline constexpr const char* kIllustratorCredit = "Pictures drawn by the Glimmerpage artists";
inline constexpr const char* kRightsNotice = "\u00A9 2026 the Glimmerpage developers";
