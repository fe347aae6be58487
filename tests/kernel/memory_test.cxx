// A host builds thousands of parts in one process: building a small part in
// a kernel scope, handing it out as an assembly model and releasing the model
// must give everything back.
#include <unistd.h>

#include <fstream>

#include "exchange_support.hxx"

using namespace exch;

namespace {

long resident_kib() {
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    statm >> size >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// A coloured plate as the output assembly of one build; every fifth plate
// also gets a hole (a Boolean, with its history and journal), and every
// fiftieth is written out as the host does.
void build_and_release(int i, const scratch_folder& dir) {
    asm_model* model = nullptr;
    {
        kernel_scope scope;
        BODY* plate = nullptr;
        const double w = 20 + (i % 7);
        ASSERT_TRUE(api_solid_block(SPAposition(0, 0, 0), SPAposition(w, 10, 5), plate).ok());
        if (i % 5 == 0) {
            BODY* hole = nullptr;
            ASSERT_TRUE(api_solid_cylinder_cone(SPAposition(5, 5, -1), SPAposition(5, 5, 6), 2, 2, 2,
                                                nullptr, hole)
                            .ok());
            ASSERT_TRUE(api_subtract(hole, plate).ok());
        }
        paint(plate, rgb_color(0.2, 0.4, 0.6));
        model = make_assembly({plate}, L"KV-" + std::to_wstring(i));
    }
    if (i % 50 == 0) {
        ASSERT_TRUE(api_export_file(model, dir.file("part.step")).ok());
        ASSERT_TRUE(api_export_file(model, dir.file("part.glb")).ok());
    }
    asm_model::release(model);
}

}  // namespace

TEST(Memory, RepeatedBuildAndReleaseDoesNotGrow) {
    scratch_folder dir;
    const size_t entities_before = api_live_entity_memory();
    for (int i = 0; i < 500; ++i) build_and_release(i, dir);  // warm-up: caches, pools
    const long before = resident_kib();
    for (int i = 0; i < 10000; ++i) {
        build_and_release(i, dir);
        if (HasFatalFailure()) return;
    }
    const long grown = resident_kib() - before;
    EXPECT_LT(grown, 5 * 1024) << "resident memory grew by " << grown << " KiB";
    EXPECT_EQ(api_live_entity_memory(), entities_before);
}
