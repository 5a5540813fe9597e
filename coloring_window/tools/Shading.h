#pragma once

#include <QRgb>
#include <QString>

// One press of a shade key: each channel moves by 5, darkening never below 10
// (so never to the outline black) and lightening never above 255.
QRgb shadeColor(QRgb color, bool darker);

// The key is one of the shade keys "d", "D", "l", "L"; `darker` tells which.
bool isShadeKey(const QString& key, bool* darker);
