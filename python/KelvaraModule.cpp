// The kelvara Python module: the plug-ins, their classes, and a build with
// its report and files, through the same calls as the kelvara command.
#include <dlfcn.h>
#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "BuildCall.h"
#include "InputSources.h"
#include "InputWarnings.h"
#include "MessageKinds.h"
#include "OutputFile.h"
#include "PartNumberSwitch.h"
#include "PluginLoader.h"
#include "Report.h"
#include "RootChoice.h"
#include "TypeLookup.h"

namespace py = pybind11;

namespace {

using Point = std::tuple<double, double, double>;

// The kernel's state is shared by every call, so one build or file write at a time.
std::mutex& KernelLock() {
    // A function-local static is created once, on first use and without races, and lasts for the
    // whole process.
    static std::mutex lock;
    return lock;
}

// The module's exception types, kept for the life of the process.
py::handle gError, gBuildError;

// The exception object is built by calling the BuildError type with text. Its messages are
// attached as an attribute, and it is set as the pending Python error. pybind11 then re-raises
// that very object from error_already_set.
[[noreturn]] void RaiseBuildError(const std::string& text, const std::vector<std::string>& messages) {
    py::object e = py::reinterpret_borrow<py::object>(gBuildError)(text);
    e.attr("messages") = py::cast(messages);
    PyErr_SetObject(gBuildError.ptr(), e.ptr());
    throw py::error_already_set();
}

// Raises kelvara.Error; RaiseBuildError raises its subclass, so one "except kelvara.Error" catches
// both.
[[noreturn]] void RaiseError(const std::string& text) {
    PyErr_SetString(gError.ptr(), text.c_str());
    throw py::error_already_set();
}

// Filled from one BodyReport in Build. colour and box stay empty, and so read as None in Python,
// when the report lacks them.
struct Body {
    std::string name;
    std::optional<Point> colour;  // red, green, blue from 0 to 1
    double volume = 0, area = 0;
    std::optional<std::pair<Point, Point>> box;  // lowest and highest corner
    bool valid = false;
    std::string problem;  // why it is not a valid closed solid
};

// Owns the kernel model it is given and releases it on destruction, which is why copying is
// deleted.
class Part {
public:
    explicit Part(asm_model* model) : model_(model) {}
    Part(const Part&) = delete;
    Part& operator=(const Part&) = delete;
    ~Part() {
        // Releasing touches kernel state, so it waits for the same lock as builds and writes.
        std::lock_guard<std::mutex> hold(KernelLock());
        if (model_) asm_model::release(model_);
    }

    void Write(const py::object& file) const {
        // os.fspath accepts str, bytes and path objects; bytes paths are refused by the check
        // below.
        const py::object text = py::module_::import("os").attr("fspath")(file);
        if (!py::isinstance<py::str>(text)) throw py::type_error("the path is a text or a path object");
        const std::string path = text.cast<std::string>();
        // An empty format means an extension outside the four listed in the message.
        const std::string format = FormatOfFile(path);
        if (format.empty())
            throw py::value_error("unsupported file format '" + path + "' (use .step, .stp, .glb or .stl)");
        std::string why;
        bool written = false;
        {
            // The GIL is dropped before the kernel lock is taken, so other Python threads keep
            // running while this one waits or writes.
            py::gil_scoped_release free;
            std::lock_guard<std::mutex> hold(KernelLock());
            // WriteModel runs only when CheckOutputPath passes, and why holds the reason from
            // whichever step failed.
            written = CheckOutputPath(path, why) && WriteModel(model_, path, format, why);
        }
        // The GIL is held again here, because the scoped release ended with the block above.
        if (!written) {
            PyErr_SetString(PyExc_OSError, why.c_str());
            throw py::error_already_set();
        }
    }

    std::string plugin;
    std::vector<std::string> messages, errors, notices, warnings;
    Point position{0, 0, 0};
    std::vector<Body> bodies;

private:
    asm_model* model_;
};

LoadedPlugin Load(const std::string& word) {
    std::string path, why;
    // An unknown plug-in word is a ValueError. A plug-in that is found but fails to load is
    // kelvara.Error.
    if (!FindPlugin(word, path, why)) throw py::value_error(why);
    LoadedPlugin plugin;
    if (!LoadPlugin(path, plugin, why)) RaiseError(why);
    return plugin;
}

// A dimension's value as the plug-in reads it: texts as they stand, numbers
// as Python writes them.
std::string ValueText(const std::string& key, const py::handle& value) {
    if (py::isinstance<py::str>(value)) return value.cast<std::string>();
    // bool is tested first because Python's bool is an int: True would otherwise be sent as the
    // text "True".
    if (py::isinstance<py::bool_>(value) ||
        !(py::isinstance<py::int_>(value) || py::isinstance<py::float_>(value)))
        throw py::type_error(key + " needs a number or a text, not " +
                             py::str(py::type::of(value).attr("__name__")).cast<std::string>());
    // The value goes as Python's own text for it: 3 → "3", 2.5 → "2.5", 1e20 → "1e+20".
    return py::str(value).cast<std::string>();
}

void Send(const std::string& key, const py::handle& value, BuildRequest& r) {
    // An empty reason from AddPair means the pair was taken.
    const std::string why = AddPair(key, ValueText(key, value), r);
    if (!why.empty()) throw py::value_error(why);
}

void SendColour(const py::object& color, BuildRequest& r) {
    const std::string bad = "color needs three numbers R, G, B from 0 to 255";
    // A str is a Python sequence, so "255" would otherwise pass as three characters.
    if (py::isinstance<py::str>(color) || !py::isinstance<py::sequence>(color)) throw py::value_error(bad);
    const py::sequence rgb = color;
    if (rgb.size() != 3) throw py::value_error(bad);
    const char* keys[3] = {"ad_ColorR", "ad_ColorG", "ad_ColorB"};
    for (size_t i = 0; i < 3; ++i) {
        const py::handle c = rgb[i];
        if (py::isinstance<py::bool_>(c) || !(py::isinstance<py::int_>(c) || py::isinstance<py::float_>(c)))
            throw py::value_error(bad);
        const double v = c.cast<double>();
        // Written as a negated range so that NaN fails too.
        if (!(v >= 0 && v <= 255)) throw py::value_error(bad);
        // Colours go as attributes, not dimensions, written as Python writes the number: 255 →
        // "255", 127.5 → "127.5".
        r.attributes.push_back({keys[i], py::str(c).cast<std::string>()});
    }
}

std::unique_ptr<Part> Build(const std::string& pluginWord, const py::object& cls, const py::object& type,
                            const py::object& order, const py::object& color, const py::object& attrs,
                            const py::object& root, const py::object& engrave, const py::kwargs& dims) {
    BuildRequest r;
    r.plugin = pluginWord;
    if (!cls.is_none()) {
        if (py::isinstance<py::bool_>(cls) || !py::isinstance<py::int_>(cls))
            throw py::type_error("the class is a ClassType number");
        Send("ClassType", cls, r);
    }
    if (!type.is_none()) Send("Type", type, r);
    if (!order.is_none()) Send("Order", order, r);
    for (const auto& d : dims) Send(py::str(d.first).cast<std::string>(), d.second, r);
    if (!color.is_none()) SendColour(color, r);
    if (!attrs.is_none())
        for (const auto& a : py::dict(attrs))
            r.attributes.push_back({py::str(a.first).cast<std::string>(), ValueText("attribute", a.second)});

    // The plug-in is loaded only after every argument has been checked, so a bad argument raises
    // before any library is opened.
    const LoadedPlugin plugin = Load(pluginWord);
    std::string why;
    // When cls is None, the class is chosen here from the Type text.
    if (!AddClassForType(plugin, r, why)) throw py::value_error(why);
    AddDefaultColour(r);

    std::vector<std::string> warnings = InputWarnings(plugin, r);
    // -1 leaves the part-number setting to the install root; 1 or 0 forces it.
    const int engraveSwitch = engrave.is_none() ? -1 : (engrave.cast<bool>() ? 1 : 0);
    EntryResult call;
    std::vector<BodyReport> bodies;
    bool called = false;
    {
        py::gil_scoped_release free;
        std::lock_guard<std::mutex> hold(KernelLock());
        // A None root is passed as an empty text for ChooseInstallRoot to resolve.
        const RootChoice choice = ChooseInstallRoot(root.is_none() ? std::string() : py::str(root).cast<std::string>());
        std::error_code ec;
        // The error_code form does not throw: a missing or unreadable root gives false, adds a
        // warning, and the build goes on.
        if (!std::filesystem::is_directory(choice.path, ec))
            warnings.push_back("install root " + choice.path + " (" + choice.source +
                                     ") is not a folder; part-number engraving and templates are unavailable");
        ExportInstallRoot(choice.path);
        // engrave=True/False forces the switch for this build only.
        const char* before = std::getenv(kPartNumberOverrideVariable);
        // The earlier value is saved so it can be put back, or the variable removed if there was
        // none. Because the kernel lock is held, no other build in this module sees the forced
        // value.
        const std::optional<std::string> saved = before ? std::optional<std::string>(before) : std::nullopt;
        if (engraveSwitch >= 0) setenv(kPartNumberOverrideVariable, engraveSwitch ? "1" : "0", 1);
        called = CallEntry(plugin, r, call, why);
        if (engraveSwitch >= 0) {
            if (saved) setenv(kPartNumberOverrideVariable, saved->c_str(), 1);
            else unsetenv(kPartNumberOverrideVariable);
        }
        // Bodies are measured while the lock is still held, because measuring uses the kernel.
        if (called) bodies = ReportBodies(call.model, true);
        // A model with no bodies is released here and then treated as no model at all.
        if (call.model && bodies.empty()) {
            asm_model::release(call.model);
            call.model = nullptr;
        }
    }
    if (!called) RaiseBuildError(why, {});
    if (!call.model) {
        std::string text;
        // Messages are joined with "; ": "a" and "b" give "a; b".
        for (const auto& m : call.messages) text += (text.empty() ? "" : "; ") + m;
        RaiseBuildError(text.empty() ? plugin.name + " built no model" : text, call.messages);
    }

    // From here, the Part owns the model and releases it when Python drops it.
    auto part = std::make_unique<Part>(call.model);
    part->plugin = plugin.name;
    part->warnings = warnings;
    part->messages = call.messages;
    // Each message goes to exactly one list, notices or errors, by IsNotice; messages keeps them
    // all in order.
    for (const auto& m : call.messages) (IsNotice(m) ? part->notices : part->errors).push_back(m);
    part->position = {call.pos.x(), call.pos.y(), call.pos.z()};
    for (const BodyReport& b : bodies) {
        Body out;
        out.name = CString(b.name).utf8();
        if (b.hasColour) out.colour = Point{b.colour.red, b.colour.green, b.colour.blue};
        out.volume = b.volume;
        out.area = b.area;
        if (b.hasBox)
            out.box = std::make_pair(Point{b.low.x(), b.low.y(), b.low.z()},
                                     Point{b.high.x(), b.high.y(), b.high.z()});
        out.valid = b.validSolid;
        out.problem = b.problem;
        part->bodies.push_back(out);
    }
    return part;
}

py::list Plugins() {
    py::list out;
    // A plug-in without an info block reports 0 for entry and classes.
    for (const LoadedPlugin& p : FoundPlugins()) {
        py::dict d;
        d["plugin"] = p.name;
        d["entry"] = p.info ? p.info->entry_number : 0;
        d["classes"] = p.info ? p.info->class_count : 0;
        d["path"] = p.path;
        out.append(d);
    }
    return out;
}

py::list Classes(const std::string& word) {
    const LoadedPlugin p = Load(word);
    if (!p.info || !p.info->classes) RaiseError(p.path + " has no class table");
    py::list out;
    for (int i = 0; i < p.info->class_count; ++i) {
        const kelvara_class_info& c = p.info->classes[i];
        py::dict d;
        d["class_type"] = c.class_type;
        // Null names and descriptions become empty texts.
        d["class"] = std::string(c.class_name ? c.class_name : "");
        d["description"] = std::string(c.description ? c.description : "");
        out.append(d);
    }
    return out;
}

// The folder of this module's file: plug-ins are looked up in ../lib beside it.
std::string ModuleFolder() {
    Dl_info info{};
    // dladdr on a function of this module names the shared library it lives in. canonical resolves
    // links, and any failure gives an empty folder.
    if (!dladdr(reinterpret_cast<void*>(&ModuleFolder), &info) || !info.dli_fname) return {};
    std::error_code ec;
    const auto file = std::filesystem::canonical(info.dli_fname, ec);
    return ec ? std::string() : file.parent_path().string();
}

}  // namespace

PYBIND11_MODULE(kelvara, m) {
    m.doc() = "Catalog mould components built by the kelvara plug-in libraries.";
    // Set before any lookup, so plugins(), classes() and build() all search beside this module.
    UseHostFolder(ModuleFolder());

    gError = PyErr_NewException("kelvara.Error", PyExc_RuntimeError, nullptr);
    // BuildError derives from Error, which derives from RuntimeError.
    gBuildError = PyErr_NewException("kelvara.BuildError", gError.ptr(), nullptr);
    m.attr("Error") = gError;
    m.attr("BuildError") = gBuildError;

    py::class_<Body>(m, "Body", "One body of a built part, measured.")
        .def_readonly("name", &Body::name)
        .def_readonly("colour", &Body::colour, "(red, green, blue) from 0 to 1, or None")
        .def_property_readonly("color", [](const Body& b) { return b.colour; })
        .def_readonly("volume", &Body::volume)
        .def_readonly("area", &Body::area)
        .def_readonly("box", &Body::box, "((xmin, ymin, zmin), (xmax, ymax, zmax)), or None")
        .def_readonly("valid", &Body::valid, "a valid closed solid")
        .def_readonly("problem", &Body::problem, "why the body is not a valid closed solid")
        .def("__repr__", [](const Body& b) {
            // std::to_string writes six decimals: a volume of 1000 shows as "1000.000000".
            return "<kelvara.Body " + b.name + " volume " + std::to_string(b.volume) + ">";
        });

    py::class_<Part>(m, "Part", "A built component: its bodies, messages and position.")
        .def_readonly("plugin", &Part::plugin)
        .def_readonly("messages", &Part::messages, "every message of the plug-in, in order")
        .def_readonly("errors", &Part::errors)
        .def_readonly("notices", &Part::notices)
        .def_readonly("warnings", &Part::warnings, "what was sent in vain or twice")
        .def_readonly("position", &Part::position)
        .def_readonly("bodies", &Part::bodies)
        .def("write", &Part::Write, py::arg("path"),
             "Writes the part as STEP, glTF binary or STL by the file's extension "
             "(.step/.stp, .glb, .stl), replacing the file whole.")
        .def("__repr__", [](const Part& p) {
            const size_t n = p.bodies.size();
            // A single body reads "1 body"; any other count, 0 included, reads "bodies".
            return "<kelvara.Part " + p.plugin + ", " + std::to_string(n) + (n == 1 ? " body>" : " bodies>");
        });

    m.def("plugins", &Plugins,
          "The plug-ins found: dicts with plugin, entry, classes and path. Plain names are looked "
          "up in $KELVARA_PLUGIN_PATH, then in the lib folder beside this module's folder.");
    m.def("classes", &Classes, py::arg("plugin"),
          "A plug-in's model classes: dicts with class_type, class and description.");
    // Only plugin and cls can be positional. Every other named argument is keyword-only, and all
    // remaining keywords arrive in dims.
    m.def("build", &Build, py::arg("plugin"), py::arg("cls") = py::none(), py::kw_only(),
          py::arg("type") = py::none(), py::arg("order") = py::none(), py::arg("color") = py::none(),
          py::arg("attrs") = py::none(), py::arg("root") = py::none(), py::arg("engrave") = py::none(),
          "build(plugin, cls=None, *, type=None, order=None, color=None, attrs=None, root=None, "
          "engrave=None, **dims)\n"
          "Builds one component: cls is the ClassType (None: the one class that knows type), "
          "type and order the Type and Order texts, color (R, G, B) from 0 to 255, attrs further "
          "attributes, root the install root, engrave True or False to force part-number engraving "
          "(None: the install root's settings); every other keyword is a dimension (keys starting "
          "with ad_ are attributes). Raises BuildError with the plug-in's messages when no model "
          "comes back.");
}
