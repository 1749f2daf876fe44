#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <tuple>
#include <vector>

#include "Common/Json/EnumNames.h"
#include "Common/Json/Field.h"

namespace Zavel::Scenes::Game::Skill {

class SkillParamBase {
public:
    // One candidate of a weighted list.
    template <class T>
    struct Value {
        T num{};
        int prob = 0;  // weight of this candidate

        template <class Self = Value>
        static constexpr auto Fields() {
            using Zavel::Common::Json::Field;
            return std::tuple{Field("num", &Self::num), Field("prob", &Self::prob)};
        }
    };
    using ValueInt = Value<int>;
    using ValueFloat = Value<float>;

    // Index of the candidate drawn by weight among the first `length`, with the shared
    // generator: a single candidate draws nothing; when every weight is 0 the first is used.
    template <class T>
    static int GetValue(const std::vector<Value<T>>& values, std::size_t length) {
        if (length == 1) {
            return 0;
        }
        const std::size_t count = std::min(length, values.size());
        // Each weight is 32-bit, their sum is not. A negative weight counts as 0.
        std::int64_t sum = 0;
        for (std::size_t i = 0; i < count; ++i) {
            sum += std::max(values[i].prob, 0);
        }
        const std::int64_t pick = DrawBelow(sum);
        std::int64_t total = 0;
        for (std::size_t i = 0; i < count; ++i) {
            total += std::max(values[i].prob, 0);
            if (total > pick) {
                return static_cast<int>(i);
            }
        }
        return 0;
    }
    template <class T>
    static int GetValue(const std::vector<Value<T>>& values) {
        return GetValue(values, values.size());
    }

    // A list of candidates with weights, of which one is drawn at every read.
    template <class T>
    struct Array {
        static constexpr int RangeIndexMin = 0;
        static constexpr int RangeIndexMax = 1;
        static constexpr int RangeIndexNum = 2;

        std::vector<Value<T>> num;

        T GetNum() const { return GetNum(num.size()); }
        T GetNum(std::size_t length) const {
            if (length == 0 || num.empty()) {
                return T{};
            }
            return num[static_cast<std::size_t>(GetValue(num, length))].num;
        }
        T GetMin() const {
            if (num.empty()) {
                return T{};
            }
            return std::min_element(num.begin(), num.end(), Less)->num;
        }
        T GetMax() const {
            if (num.empty()) {
                return T{};
            }
            return std::max_element(num.begin(), num.end(), Less)->num;
        }
        // [RangeIndexMin] the smallest, [RangeIndexMax] the largest candidate; none when empty.
        std::optional<std::vector<T>> GetRangeValue() const {
            if (num.empty()) {
                return std::nullopt;
            }
            return std::vector<T>{GetMin(), GetMax()};
        }

        template <class Self = Array>
        static constexpr auto Fields() {
            return std::tuple{Zavel::Common::Json::Field("num", &Self::num)};
        }

    private:
        static bool Less(const Value<T>& a, const Value<T>& b) { return a.num < b.num; }
    };
    using ArrayInt = Array<int>;
    using ArrayFloat = Array<float>;

    // The value of a skill level: level 1 reads the first list, levels below 1 the first and
    // levels beyond the lists the last.
    template <class T>
    static T GetNumFromArray(const std::vector<Array<T>>& arrays, int level) {
        if (arrays.empty()) {
            return T{};
        }
        const auto last = static_cast<int>(arrays.size()) - 1;
        return arrays[static_cast<std::size_t>(std::clamp(level - 1, 0, last))].GetNum();
    }

    // A missing list draws like an empty one.
    template <class T>
    static T GetNum(const std::optional<Array<T>>& array) {
        return array ? array->GetNum() : T{};
    }

private:
    // Uniform in [0, sum) from the shared generator; 0 without a draw when sum is 0 or less.
    static std::int64_t DrawBelow(std::int64_t sum);
};

}  // namespace Zavel::Scenes::Game::Skill
