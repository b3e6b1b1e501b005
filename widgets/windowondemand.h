// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <utility>

// A window reached through whoever makes it on first use, so that start-up makes only
// the windows its first frame shows. The maker keeps the one window it made.
template <typename Window> class WindowOnDemand {
public:
    using Maker = std::function<Window &()>;

    WindowOnDemand() = default;
    explicit WindowOnDemand(Maker maker)
        : m_maker(std::move(maker))
    {}

    Window &operator*() const { return m_maker(); }
    Window *operator->() const { return &m_maker(); }

private:
    Maker m_maker;
};
