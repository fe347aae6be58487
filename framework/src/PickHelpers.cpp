// Ray picks: the first edge or face a ray meets. A miss, a null body or a zero
// direction leaves the output as it was and says nothing; a ray the kernel
// cannot fire is named in the message.
#include "API_Support.h"
#include "EntityRef.h"

namespace {

// The first hit accepted by `wanted`, null on a miss.
outcome FirstHit(BODY* body, const SPAposition& p, const SPAvector& v, ray_filter filter,
                 bool (*wanted)(const ENTITY*), ENTITY*& first) {
    first = nullptr;
    ENTITY* found = nullptr;
    API_BEGIN
        ENTITY_LIST hits;
        check_outcome(api_ray_fire(AsEntity(body), p, normalise(v), 100 * SPAresabs, 0, hits, nullptr, filter));
        hits.init();
        for (ENTITY* e = hits.next(); e && !found; e = hits.next())
            if (wanted(e)) found = e;
    API_END
    first = found;
    return result;
}

bool Pickable(const BODY* body, const SPAvector& v) {
    return body && v.len_sq() > SPAresabs;
}

}  // namespace

outcome CAPI_Support::api_kvz_pick_edge(BODY* body, const SPAposition& p, const SPAvector& v,
                                        EDGE*& edge) {
    if (!Pickable(body, v)) return outcome();
    ENTITY* hit = nullptr;
    const outcome result = FirstHit(body, p, v, ray_filter::edges, is_EDGE, hit);
    AppendError(result, "api_kvz_pick_edge");
    if (EDGE* e = AsEdge(hit)) edge = e;
    return result;
}

outcome CAPI_Support::api_kvz_pick_face(BODY* body, const SPAposition& p, const SPAvector& v,
                                        FACE*& face) {
    if (!Pickable(body, v)) return outcome();
    ENTITY* hit = nullptr;
    const outcome result = FirstHit(body, p, v, ray_filter::faces, is_FACE, hit);
    AppendError(result, "api_kvz_pick_face");
    if (FACE* f = AsFace(hit)) face = f;
    return result;
}
