// tavirone-screenshots: a screenshot of every screen and dialog of every scene, in both languages and at the
// sizes we hold to, for looking at. It finds the dialogs itself: from each scene as it opens it presses every
// control once, and every control of what that opened once more, and keeps a picture of each new sight. A text
// that does not fit its place there is printed as it is found.
//
//     tavirone-screenshots OUT_DIR [--size 640x1136 ...] [--scene Store ...]

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "app/catalogue.h"
#include "tests/harness.h"
#include "tests/scene_checks.h"

namespace {

using namespace Tavirone;
using Testing::Harness;

constexpr size_t MaxDepth = 3;

struct Size {
    int w, h;
};

// What distinguishes one sight from another.
std::string Sight(Harness& h) {
    const auto look = h.TakeLook();
    std::string key;
    for (const auto& s : look.scenes)
        key += s + "/";
    key += look.state + ":";
    for (const auto& d : look.dialogs)
        key += d + ",";
    if (look.Control("adCloseButton")) key += "advert";
    return key;
}

std::string FileName(std::string text) {
    for (char& c : text)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '_') c = '_';
    return text;
}

std::vector<std::string> Pressable(Harness& h) {
    std::vector<std::string> names;
    for (const auto& c : h.TakeLook().controls)
        if (c.enabled && c.kind == "button" && !c.name.empty()) names.push_back(c.name);
    return names;
}

std::unique_ptr<Harness> Fresh(const std::string& scene, const std::string& lang, Size size,
                               const std::vector<std::string>& presses) {
    auto h = std::make_unique<Harness>(Testing::HarnessOptions{.language = lang, .width = size.w, .height = size.h});
    Testing::LoadAsPlayed(*h, scene);
    h->Step(0.5);
    for (const auto& p : presses) {
        if (!h->Press(p).empty()) return nullptr;
        h->Step(0.6);
    }
    return h;
}

}  // namespace

int main(int argc, char** argv) {
    const char* const usage = "usage: tavirone-screenshots OUT_DIR [--size WxH ...] [--scene NAME ...]\n";
    if (argc >= 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        std::fputs(usage, stdout);
        return 0;
    }
    if (argc < 2 || argv[1][0] == '-') {
        std::fputs(usage, stderr);
        return 2;
    }
    const std::filesystem::path out = argv[1];
    std::vector<Size> sizes;
    std::vector<std::string> scenes;
    for (int i = 2; i + 1 < argc; i += 2) {
        const std::string flag = argv[i];
        Size s{};
        if (flag == "--size" && std::sscanf(argv[i + 1], "%dx%d", &s.w, &s.h) == 2)
            sizes.push_back(s);
        else if (flag == "--scene")
            scenes.push_back(argv[i + 1]);
        else {
            std::fprintf(stderr, "tavirone-screenshots: unknown option %s\n", argv[i]);
            return 2;
        }
    }
    if (sizes.empty()) sizes = {{640, 1136}, {1080, 2400}};
    if (scenes.empty())
        for (const auto& s : AppShell::Catalogue().All())
            scenes.push_back(s.name);
    std::filesystem::create_directories(out);
    int written = 0;
    for (const auto& scene : scenes)
        for (const char* lang : Engine::Terms::Languages)
            for (Size size : sizes) {
                const std::string suffix =
                    std::string("-") + lang + "-" + std::to_string(size.w) + "x" + std::to_string(size.h) + ".png";
                std::set<std::string> seen;
                auto shoot = [&](Harness& h, const std::string& name) {
                    if (!seen.insert(Sight(h)).second) return false;
                    h.Shot((out / (FileName(name) + suffix)).string());
                    ++written;
                    for (const auto& cut : Testing::CutTexts(h))
                        std::printf("cut text in %s%s: %s\n", FileName(name).c_str(), suffix.c_str(), cut.c_str());
                    return true;
                };
                // Every sight up to three presses deep from the scene as it opens.
                std::function<void(const std::vector<std::string>&)> explore =
                    [&](const std::vector<std::string>& path) {
                        auto h = Fresh(scene, lang, size, path);
                        std::string name = scene;
                        for (const auto& p : path)
                            name += "-" + p;
                        if (!h || !shoot(*h, name) || path.size() == MaxDepth) return;
                        for (const auto& next : Pressable(*h)) {
                            auto deeper = path;
                            deeper.push_back(next);
                            explore(deeper);
                        }
                    };
                explore({});
            }
    std::printf("%d screenshots in %s\n", written, out.string().c_str());
    return 0;
}
