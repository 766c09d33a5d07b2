#pragma once
// The engine's source of "now". Rules that read the current date (the year of
// some title numbers, processing dates) ask this clock, so tests can fix it.

#include "slip_engine/core/datetime.h"

namespace slip {

class Clock {
public:
    virtual ~Clock() = default;
    virtual DateTime now() const = 0;
};

class SystemClock final : public Clock {
public:
    DateTime now() const override;
};

class FixedClock final : public Clock {
public:
    explicit FixedClock(DateTime at) : at_(at) {}
    DateTime now() const override { return at_; }
    void set(DateTime at) { at_ = at; }

private:
    DateTime at_;
};

// The clock in use (the system clock unless one was installed).
const Clock& clock();
// The same, under a name that does not meet the C library's clock().
inline const Clock& currentClock() { return clock(); }
// Installs a clock; nullptr restores the system clock. Returns the previous one.
const Clock* setClock(const Clock* c);

// Installs a clock for the life of the object.
class ScopedClock {
public:
    explicit ScopedClock(const Clock& c) : previous_(setClock(&c)) {}
    ~ScopedClock() { setClock(previous_); }
    ScopedClock(const ScopedClock&) = delete;
    ScopedClock& operator=(const ScopedClock&) = delete;

private:
    const Clock* previous_;
};

} // namespace slip
