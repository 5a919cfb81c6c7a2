#pragma once

#include <lumarel/finder/dcpfinder.h>

// What each maker calls its picture styles, and in which tags. The classes add nothing to DcpFinder
// but the contents of its tables.

class CanonDcpFinder : public DcpFinder
{
public:
    explicit CanonDcpFinder(const RMetadata& metadata);
};

class NikonDcpFinder : public DcpFinder
{
public:
    explicit NikonDcpFinder(const RMetadata& metadata);
};

class SonyDcpFinder : public DcpFinder
{
public:
    explicit SonyDcpFinder(const RMetadata& metadata);
};

class OlympusDcpFinder : public DcpFinder
{
public:
    explicit OlympusDcpFinder(const RMetadata& metadata);
};

class PanasonicDcpFinder : public DcpFinder
{
public:
    explicit PanasonicDcpFinder(const RMetadata& metadata);
};

class OMDcpFinder : public DcpFinder
{
public:
    explicit OMDcpFinder(const RMetadata& metadata);
};
