#pragma once
// A read-only view of parsed JSON, so that headers need not include the JSON library. Looking up what is not
// there gives a null view, and reading a view of another type gives the default: outside data is checked where
// it is read.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Tavirone::Engine {

class Json {
  public:
    Json() = default;
    static Json Parse(std::string_view text, std::string* error = nullptr);

    bool IsNull() const;
    bool IsObject() const;
    bool IsArray() const;
    bool IsString() const;
    bool IsBool() const;
    bool IsNumber() const;
    bool IsInteger() const;

    bool Has(std::string_view key) const;
    Json operator[](std::string_view key) const;
    Json operator[](size_t index) const;
    Json operator[](int index) const { return (*this)[static_cast<size_t>(index < 0 ? SIZE_MAX : index)]; }
    size_t Size() const;
    std::vector<std::string> Keys() const;

    int AsInt(int fallback = 0) const;
    double AsDouble(double fallback = 0) const;
    float AsFloat(float fallback = 0) const { return static_cast<float>(AsDouble(fallback)); }
    bool AsBool(bool fallback = false) const;
    std::string AsString(std::string fallback = {}) const;
    std::vector<int> AsIntList() const;
    std::vector<float> AsFloatList() const;
    std::vector<std::string> AsStringList() const;

    std::string Dump() const;

  private:
    struct Node;
    Json(std::shared_ptr<const void> root, const void* node) : _root(std::move(root)), _node(node) {}
    std::shared_ptr<const void> _root;
    const void* _node = nullptr;
};

}  // namespace Tavirone::Engine
