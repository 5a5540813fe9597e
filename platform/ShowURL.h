#pragma once

#include <QString>
#include <functional>

// Opens `url` in the desktop's web browser; failures are not reported.
void ShowURL(const QString& url);

// Tests see the address instead of a browser opening.
void setShowUrlObserver(std::function<void(const QString& url)> observer);
