// The check of a built model before it is handed out.
#include "OutputCheck.h"

#include <string>
#include <vector>

#include "EntityRef.h"
#include "kernel/repair.hxx"

namespace {

// A text for one message piece: ';' separates pieces, so none may hold one.
CString Piece(CString text) {
    text.Replace(L";", L",");
    return text;
}

CString PartName(const CString& order) {
    return order.IsEmpty() ? CString(L"the part") : Piece(order);
}

// Why the body is not a valid closed solid after one repair attempt; empty
// when it is (or has become) one.
std::string Fault(BODY* body) {
    std::string why;
    if (api_check_solid(body, &why)) return {};
    if (!body || !is_alive(AsEntity(body))) return why;
    if (api_fix_solid(body).ok() && api_check_solid(body)) return {};
    return why;
}

}  // namespace

void CheckOutputModel(asm_model*& model, const CString& order, CString& message) {
    if (!model) return;
    const std::vector<asm_leaf> leaves = asm_flatten(model);
    CString refusal;
    if (leaves.empty()) refusal = CString(L"No body was made for ") + PartName(order) + L";";
    for (size_t i = 0; i < leaves.size() && refusal.IsEmpty(); ++i) {
        const std::string why = Fault(leaves[i].body);
        if (why.empty()) continue;
        refusal = CString(L"Body ") + CString(std::to_wstring(i + 1)) + L" of " + PartName(order) +
                  L" is not a valid closed solid: " + Piece(CString(why.c_str())) + L";";
    }
    if (refusal.IsEmpty()) return;
    asm_model::release(model);
    model = nullptr;
    message += refusal;
}
