#pragma once

#include <QString>

/// The time that one of `repetitions` runs took, for the log.
class ElapsedTime
{
public:
    ElapsedTime(unsigned long long nanoseconds, unsigned int repetitions)
        : m_milliseconds(double(nanoseconds) / 1e6 / repetitions)
    {
    }

    explicit operator QString() const { return QString::number(m_milliseconds, 'f', 3) + " ms"; }

private:
    double m_milliseconds;
};
