// The ejector and leader component model base and record on their own: the
// base build and the copy of the record.
#include <gtest/gtest.h>

#include "ELC_Model.h"
#include "../framework/cstring_print.h"

TEST(QuorrinRecord, BaseBuildDrawsNothing) {
    ELC_Model model;
    asm_model* out = nullptr;
    model.RunBuild(out);
    EXPECT_EQ(out, nullptr);
    EXPECT_EQ(model.m_strMessage, CString(L"Draw Model!;"));
}

TEST(QuorrinRecord, CopyIsMemberWise) {
    ModelParam a;
    a.ClassType = 7;
    a.K = 3;
    a.addCount = 2;
    a.add[1] = L"KC";
    a.addOverflow = L"x;";
    a.WKF = 4;
    a.OutPos[2] = 5;
    a.Message = L"m;";
    ModelParam b;
    CopyModelParam(a, b);
    a.add[1] = L"changed";
    a.Message = L"changed";
    EXPECT_EQ(b.ClassType, 7);
    EXPECT_EQ(b.K, 3);
    EXPECT_EQ(b.addCount, 2);
    EXPECT_EQ(b.add[1], CString(L"KC"));
    EXPECT_EQ(b.addOverflow, CString(L"x;"));
    EXPECT_EQ(b.WKF, 4);
    EXPECT_EQ(b.OutPos[2], 5);
    EXPECT_EQ(b.Message, CString(L"m;"));
}
