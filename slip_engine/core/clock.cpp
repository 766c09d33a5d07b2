/*
 * Keeps one process-wide clock pointer, null meaning the system clock; the pointer is borrowed, so
 * an installed clock must outlive its use.
 */
#include "slip_engine/core/clock.h"

namespace slip {

namespace {
const SystemClock systemClock;
const Clock* current = nullptr;
} // namespace

DateTime SystemClock::now() const
{
    return DateTime::fromQDateTime(QDateTime::currentDateTime());
}

const Clock& clock()
{
    return current ? *current : systemClock;
}

const Clock* setClock(const Clock* c)
{
    const Clock* previous = current;
    current = c;
    return previous;
}

} // namespace slip
