#pragma once

#include "support/LocalService.h"

#include <gtest/gtest.h>

namespace kestrova::test {

// A suite whose tests share one bundled service, started before the first.
class ServiceSuite : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        s_service = new LocalService;
        ASSERT_TRUE(s_service->start());
    }
    static void TearDownTestSuite()
    {
        delete s_service;
        s_service = nullptr;
    }

    static inline LocalService* s_service = nullptr;
};

} // namespace kestrova::test
