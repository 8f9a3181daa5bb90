// SPDX-FileCopyrightText: 2026 Kestrin
// SPDX-License-Identifier: MIT

#pragma once

#include <functional>

class QWidget;

namespace dravik {

// Calls frameChanged, after the toolkit has taken the news in, each time the window manager
// frames the top-level window or changes its frame (it starts, restarts or changes its theme).
// Under X11 the frame's size arrives as a property of the window, which the toolkit reads but
// announces to no one; a window system that frames a window as it is created needs no watch.
void WatchFrame(QWidget *window, std::function<void()> frameChanged);

} // namespace dravik
