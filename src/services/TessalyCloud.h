#pragma once

#include "services/Super_TessalyCloud.h"

class TessalyCloud : public Super_TessalyCloud
{
public:
    TessalyCloud() { initialize(); }

protected:
    void preInitializeService() override { Super_TessalyCloud::preInitializeService(); }
};

class TessalyCloudWeb : public Super_TessalyCloudWeb
{
public:
    TessalyCloudWeb() { initialize(); }

protected:
    void preInitializeService() override { Super_TessalyCloudWeb::preInitializeService(); }
};
