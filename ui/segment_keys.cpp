// SPDX-FileCopyrightText: 2026 Kestrin
// SPDX-License-Identifier: MIT

#include "ui/segment_keys.h"

#include <QKeyEvent>

#include <array>
#include <cstdint>

namespace dravik {

namespace {

// The scan codes of the keys A … H, the same under every layout: Windows's set 1 codes, and
// elsewhere (X11, Wayland) the evdev codes plus 8, as the window systems hand them on.
#if defined(Q_OS_WIN)
constexpr std::array<std::uint32_t, kSegmentCount> kScanCodes{0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22, 0x23};
#else
constexpr std::array<std::uint32_t, kSegmentCount> kScanCodes{38, 56, 54, 40, 26, 41, 42, 43};
#endif

bool AltAlone(const QKeyEvent &key)
{
    const Qt::KeyboardModifiers mods = key.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    return mods == Qt::AltModifier;
}

} // namespace

std::optional<Segment> SegmentOfAltKey(const QKeyEvent &key)
{
    if (!AltAlone(key) || (key.key() >= Qt::Key_A && key.key() <= Qt::Key_Z))
        return std::nullopt;
    for (Segment s : kAllSegments)
        if (key.nativeScanCode() == kScanCodes[Index(s)])
            return s;
    return std::nullopt;
}

bool IsAltTyping(const QKeyEvent &key) { return AltAlone(key) && !key.text().isEmpty() && key.text().at(0).isPrint(); }

} // namespace dravik
