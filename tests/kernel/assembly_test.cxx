// Parts and assembly models: names, order, ownership, placements.
#include "exchange_support.hxx"

using namespace exch;

TEST(Assembly, SubModelsAreNamedAndOrderedLikeTheBodyList) {
    kernel_scope scope;
    BODY* a = block(0, 0, 0, 10, 10, 10);
    BODY* b = cylinder(3, 20);
    // The top model has no name or bodies of its own and holds one reference per body in list
    // order. Each part name is the given name with _1, _2 and so on appended.
    model_ptr top(make_assembly({a, b}, L"KV-20"));
    ASSERT_TRUE(top);
    EXPECT_TRUE(top->is_assembly());
    EXPECT_TRUE(top->name().empty());
    EXPECT_TRUE(top->bodies().empty());
    ASSERT_EQ(top->refs().size(), 2u);

    const std::vector<asm_leaf> leaves = asm_flatten(top.get());
    ASSERT_EQ(leaves.size(), 2u);
    EXPECT_EQ(leaves[0].name, L"KV-20_1");
    EXPECT_EQ(leaves[0].body, a);
    EXPECT_EQ(leaves[1].name, L"KV-20_2");
    EXPECT_EQ(leaves[1].body, b);
    EXPECT_TRUE(leaves[1].transform.is_identity());
    // The last body's part stays active.
    EXPECT_EQ(api_get_active_part(), b->part);
}

TEST(Assembly, EmptyBodyListGivesAnAssemblyWithoutReferences) {
    kernel_scope scope;
    // Even an empty list yields a model rather than null.
    model_ptr top(make_assembly({}, L"X"));
    ASSERT_TRUE(top);
    EXPECT_TRUE(top->refs().empty());
    EXPECT_TRUE(asm_flatten(top.get()).empty());
}

TEST(Assembly, ModelKeepsItsBodiesAliveAfterTheScopeAndReleaseFreesThem) {
    // The baseline is taken before the scope opens, so it excludes everything made below.
    const size_t before = api_live_entity_memory();
    asm_model* top = nullptr;
    BODY* a = nullptr;
    {
        kernel_scope scope;
        a = block(0, 0, 0, 10, 20, 30);
        top = make_assembly({a}, L"P");
    }
    // The scope is gone, the model still holds its store.
    ASSERT_EQ(asm_flatten(top).size(), 1u);
    EXPECT_TRUE(is_alive(a));
    // 10 × 20 × 30 = 6000. The geometry stays readable after the scope has ended.
    EXPECT_NEAR(volume(a), 6000, 1e-6);
    EXPECT_GT(api_live_entity_memory(), before);
    asm_model::release(top);
    // Release must return live memory exactly to the baseline, with nothing left behind.
    EXPECT_EQ(api_live_entity_memory(), before);
}

TEST(Assembly, FlattenComposesNestedPlacements) {
    kernel_scope scope;
    BODY* a = block(0, 0, 0, 1, 1, 1);
    // The inner assembly places its block 5 along x, and this is the first step of the trace
    // below.
    model_ptr inner(make_assembly({a}, L"IN", {translate_transf(SPAvector(5, 0, 0))}));
    PART* p = nullptr;
    ASSERT_TRUE(api_part_create(0, p).ok());
    asm_model* outer = nullptr;
    ASSERT_TRUE(asmi_model_create(new acis_pm_entity_mgr(p), true, outer).ok());
    // outer_owner frees the outer model. inner.release() hands the inner model to the outer
    // reference, so only one owner frees it.
    model_ptr outer_owner(outer);
    asm_model_ref* ref = nullptr;
    // Rotate the inner assembly a quarter turn about z, then lift it by 7.
    const SPAtransf t = rotate_transf(M_PI / 2, SPAvector(0, 0, 1)) * translate_transf(SPAvector(0, 0, 7));
    ASSERT_TRUE(asmi_model_add_model_ref(outer, t, inner.release(), ref).ok());

    const std::vector<asm_leaf> leaves = asm_flatten(outer);
    ASSERT_EQ(leaves.size(), 1u);
    // (0,0,0) -> (5,0,0) in the inner assembly -> (0,5,0) rotated -> (0,5,7).
    const SPAposition o = leaves[0].transform.apply(SPAposition(0, 0, 0));
    EXPECT_NEAR(o.x(), 0, 1e-12);
    EXPECT_NEAR(o.y(), 5, 1e-12);
    EXPECT_NEAR(o.z(), 7, 1e-12);
}

TEST(Assembly, RefusesWhatWouldFreeAModelTwiceOrLoop) {
    kernel_scope scope;
    auto new_model = [] {
        PART* p = nullptr;
        api_part_create(0, p);
        asm_model* m = nullptr;
        EXPECT_TRUE(asmi_model_create(new acis_pm_entity_mgr(p), true, m).ok());
        return m;
    };
    model_ptr a(new_model()), b(new_model());
    // sub is held raw because the first reference added to a takes ownership of it.
    asm_model* sub = new_model();
    asm_model_ref* ref = nullptr;
    const SPAtransf id;
    ASSERT_TRUE(asmi_model_add_model_ref(a.get(), id, sub, ref).ok());
    asm_model_ref* const first = ref;
    // A second instance in the same assembly is fine; another owner is not.
    EXPECT_TRUE(asmi_model_add_model_ref(a.get(), id, sub, ref).ok());
    // The add is refused in four cases: a second owner, a loop back to the holder, a
    // self-reference and a null model.
    EXPECT_FALSE(asmi_model_add_model_ref(b.get(), id, sub, ref).ok());
    EXPECT_FALSE(asmi_model_add_model_ref(sub, id, a.get(), ref).ok());  // a loop
    EXPECT_FALSE(asmi_model_add_model_ref(a.get(), id, a.get(), ref).ok());
    EXPECT_FALSE(asmi_model_add_model_ref(a.get(), id, nullptr, ref).ok());
    // Refused adds leave nothing behind, so only the two accepted references are counted.
    EXPECT_EQ(a->refs().size(), 2u);
    // A reference handed out stays valid while more are added.
    for (int i = 0; i < 200; ++i) ASSERT_TRUE(asmi_model_add_model_ref(a.get(), id, sub, ref).ok());
    EXPECT_EQ(first, &a->refs().front());
    EXPECT_EQ(first->model, sub);

    asm_model* m = nullptr;
    // A null entity manager fails and leaves m null.
    EXPECT_FALSE(asmi_model_create(nullptr, true, m).ok());
    EXPECT_EQ(m, nullptr);
}

TEST(Assembly, PartsTakeLiveBodiesOnly) {
    kernel_scope scope;
    PART* p = nullptr;
    PART* q = nullptr;
    ASSERT_TRUE(api_part_create(4, p).ok());
    ASSERT_TRUE(api_part_create(0, q).ok());
    BODY* a = block(0, 0, 0, 1, 1, 1);
    // A null body and a null part are each refused.
    EXPECT_FALSE(api_part_add_entity(nullptr, p).ok());
    EXPECT_FALSE(api_part_add_entity(a, nullptr).ok());
    ASSERT_TRUE(api_part_add_entity(a, p).ok());
    ASSERT_TRUE(api_part_add_entity(a, p).ok());  // twice: still once
    EXPECT_EQ(p->entities.size(), 1u);
    ASSERT_TRUE(api_part_add_entity(a, q).ok());  // moves
    EXPECT_TRUE(p->entities.empty());
    EXPECT_EQ(a->part, q);

    BODY* dead = block(0, 0, 0, 1, 1, 1);
    ASSERT_TRUE(api_del_entity(dead).ok());
    // A deleted body is refused with KERR_NULL_ENTITY rather than being added.
    EXPECT_EQ(api_part_add_entity(dead, p).error_number(), KERR_NULL_ENTITY);
}

TEST(Assembly, ActivePartIsForgottenWithItsStore) {
    {
        kernel_scope scope;
        PART* p = nullptr;
        ASSERT_TRUE(api_part_create(0, p).ok());
        ASSERT_TRUE(api_set_active_part(p).ok());
        EXPECT_EQ(active_part::GetActivePart(), p);
    }
    // Once the scope ends, the active part is reported as null rather than left pointing at a
    // freed part.
    EXPECT_EQ(api_get_active_part(), nullptr);
}
