#pragma once

#include <QtGlobal>

/// While it lives, one large allocation of the process fails: the one after `skipped` others. One
/// at a time. A program that uses this has its malloc() replaced, so it cannot have a sanitizer.
class FailingAllocation
{
public:
    explicit FailingAllocation(int skipped);
    ~FailingAllocation();
    Q_DISABLE_COPY_MOVE(FailingAllocation)

    bool hasFailed() const;
};
