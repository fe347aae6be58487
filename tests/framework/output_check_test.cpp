// The check every entry point makes of a built model before handing it out:
// only valid closed solids leave, a model without bodies does not, and the
// message names the body that stopped it.
#include <gtest/gtest.h>

#include "API_Support.h"
#include "EntryPoint.h"
#include "cstring_print.h"

namespace {

struct Record {
    int ClassType = 0;
    double OutPos[3] = {0, 0, 0};
    CString Type, Order, Message;
};

BODY* Block(double size) {
    BODY* b = nullptr;
    EXPECT_TRUE(api_solid_block(SPAposition(0, 0, 0), SPAposition(size, size, size), b).ok());
    return b;
}

// A polyline wire: a body without any solid, which no repair makes one.
BODY* Wire() {
    const SPAposition points[] = {{0, 0, 0}, {5, 0, 0}, {5, 5, 0}};
    BODY* w = nullptr;
    EXPECT_TRUE(api_make_wire(3, points, w).ok());
    return w;
}

// The bodies of each class: 1 two blocks, 2 a block and a wire, 3 none.
void Dispatch(asm_model*& out, Record& r) {
    out = nullptr;
    ENTITY_LIST bodies;
    if (r.ClassType == 1 || r.ClassType == 2) bodies.add(Block(10));
    if (r.ClassType == 1) bodies.add(Block(4));
    if (r.ClassType == 2) bodies.add(Wire());
    r.Message += L"built;";
    CAPI_Support support;
    support.MakeAssembly(out, bodies, r.Order);
}

struct Outcome {
    int bodies = -1;  // -1: no model
    std::vector<std::wstring> messages;
};

Outcome Finish(int classType, const wchar_t* order) {
    Record rec;
    rec.ClassType = classType;
    rec.Order = order;
    asm_model* model = nullptr;
    SPAposition pos;
    CStringArray out;
    const size_t before = api_live_entity_memory();
    FinishEntry(rec, Dispatch, model, pos, out);
    Outcome o;
    if (model) {
        o.bodies = 0;
        for (const asm_leaf& leaf : asm_flatten(model)) {
            std::string why;
            EXPECT_TRUE(api_check_solid(leaf.body, &why)) << why;
            ++o.bodies;
        }
        asm_model::release(model);
    }
    EXPECT_EQ(api_live_entity_memory(), before);
    EXPECT_EQ(api_bb_depth(), 0);
    for (int i = 0; i < out.GetSize(); ++i) o.messages.push_back(out.GetAt(i).wstr());
    return o;
}

}  // namespace

TEST(OutputCheck, HandsOutOnlyModelsOfValidSolids) {
    struct Case {
        const char* what;
        int classType;
        const wchar_t* order;
        int bodies;
        std::vector<std::wstring> messages;
    };
    const Case cases[] = {
        {"two valid blocks", 1, L"KEES16-50", 2, {L"built"}},
        {"a wire as the second body", 2, L"KEES16-50", -1,
         {L"built", L"Body 2 of KEES16-50 is not a valid closed solid: the body holds no solid"}},
        {"no body at all", 3, L"KEES16-50", -1, {L"built", L"No body was made for KEES16-50"}},
        {"an order text that would split the message", 3, L"A;B", -1,
         {L"built", L"No body was made for A,B"}},
        {"no order text", 2, L"", -1,
         {L"built", L"Body 2 of the part is not a valid closed solid: the body holds no solid"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Outcome o = Finish(c.classType, c.order);
        EXPECT_EQ(o.bodies, c.bodies);
        EXPECT_EQ(o.messages, c.messages);
    }
}
