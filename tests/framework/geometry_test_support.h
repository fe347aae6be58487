// Small aids of the geometry tests: the body's volume and box, a temporary
// folder, and environment changes undone at the end of a test.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "EntityRef.h"
#include "kernel/kernel.hxx"

inline double Volume(BODY* b) {
    double v = 0, a = 0;
    if (!b || !api_mass_props(b, v, a).ok()) return 0;
    return v;
}

struct Box {
    SPAposition low, high;
    double dx() const { return high.x() - low.x(); }
    double dy() const { return high.y() - low.y(); }
    double dz() const { return high.z() - low.z(); }
};
inline Box BoxOf(BODY* b) {
    Box box;
    EXPECT_TRUE(api_get_entity_box(AsEntity(b), box.low, box.high).ok());
    return box;
}
inline void ExpectBox(BODY* b, SPAposition low, SPAposition high, double tol = 1e-6) {
    const Box box = BoxOf(b);
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(box.low.coordinate(i), low.coordinate(i), tol) << "low, axis " << i;
        EXPECT_NEAR(box.high.coordinate(i), high.coordinate(i), tol) << "high, axis " << i;
    }
}

inline BODY* Block(SPAposition a, SPAposition b) {
    BODY* body = nullptr;
    EXPECT_TRUE(api_solid_block(a, b, body).ok());
    return body;
}
inline BODY* Copy(BODY* b) {
    BODY* c = nullptr;
    EXPECT_TRUE(api_copy_body(b, c).ok());
    return c;
}

// A fresh folder, removed with everything in it at the end.
class TempDir {
public:
    TempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "kelvara-XXXXXX").string();
        path_ = mkdtemp(pattern.data()) ? pattern : std::string();
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    const std::string& path() const { return path_; }
    std::string Write(const std::string& relative, const std::string& text) const {
        const std::filesystem::path p = std::filesystem::path(path_) / relative;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << text;
        return p.string();
    }

private:
    std::string path_;
};

// Sets or unsets an environment variable for the guard's lifetime.
class EnvGuard {
public:
    EnvGuard(const char* name, const char* value) : name_(name) {
        if (const char* old = getenv(name)) old_ = old;
        if (value) setenv(name, value, 1);
        else unsetenv(name);
    }
    ~EnvGuard() {
        if (old_) setenv(name_.c_str(), old_->c_str(), 1);
        else unsetenv(name_.c_str());
    }

private:
    std::string name_;
    std::optional<std::string> old_;
};

// A test owning the entities it makes.
class GeometryTest : public ::testing::Test {
protected:
    kernel_scope scope_;
};
