#pragma once

#include "platform/Signal.h"

namespace orvandel {

/// A value that tells its listeners when it changes. It reads and assigns like the value itself.
///
/// Assigning one Setting to another copies only the value, so `options = {}` restores the defaults of a
/// whole struct of them and keeps its bindings.
template <class T>
class Setting {
public:
    Setting(T value = T())
        : m_value(std::move(value))
    {
    }

    Setting& operator=(const Setting& other) { return *this = other.m_value; }

    Setting& operator=(T value)
    {
        if (!(value == m_value)) {
            m_value = std::move(value);
            changed.notify();
        }
        return *this;
    }

    operator const T&() const { return m_value; }
    const T& operator*() const { return m_value; }
    const T* operator->() const { return &m_value; }

    /// Calls `show` with the value now and after each change, until `context` is destroyed.
    void watch(const QObject* context, std::function<void(const T&)> show) const
    {
        show(m_value);
        changed.connect(context, [this, show = std::move(show)] { show(m_value); });
    }

    Signal<> changed;

private:
    T m_value;
};

} // namespace orvandel
