#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <vector>

namespace zorvan {

template <typename T>
struct SearchNode {
    /// Order of discovery, from 0.
    int Index = 0;
    T Value;
    /// The node it was reached from; null for a start node.
    std::shared_ptr<const SearchNode> Parent;
    int Depth = 0;
};

namespace Searcher {

/// A breadth-first walk, one step per `Next`: each value once, at its smallest depth, earliest discovery first.
/// Nodes at `maxDepth` are yielded but not expanded; a negative `maxDepth` has no limit.
template <typename T>
class BreadthFirstWalk {
public:
    using Node = std::shared_ptr<const SearchNode<T>>;

    BreadthFirstWalk(std::vector<T> start, std::function<std::vector<T>(const T&)> expander, int maxDepth)
        : start(std::move(start)), expander(std::move(expander)), maxDepth(maxDepth) {}

    /// The next node, or null at the end.
    Node Next() {
        if (!begun) {
            begun = true;
            for (const T& item : start) {
                Enqueue(item, nullptr, 0);
            }
        } else if (last && (maxDepth < 0 || last->Depth < maxDepth)) {
            for (const T& child : expander(last->Value)) {
                Enqueue(child, last, last->Depth + 1);
            }
        }
        if (queue.empty()) {
            last = nullptr;
            return nullptr;
        }
        last = queue.front();
        queue.pop_front();
        return last;
    }
    /// Every remaining node.
    std::vector<Node> ToList() {
        std::vector<Node> nodes;
        while (Node node = Next()) {
            nodes.push_back(node);
        }
        return nodes;
    }
    [[noreturn]] void Reset() { throw std::logic_error("Specified method is not supported."); }

private:
    void Enqueue(const T& item, Node parent, int depth) {
        if (!visited.insert(item).second) {
            return;
        }
        queue.push_back(std::make_shared<SearchNode<T>>(SearchNode<T>{counter++, item, std::move(parent), depth}));
    }

    std::vector<T> start;
    std::function<std::vector<T>(const T&)> expander;
    int maxDepth;
    bool begun = false;
    std::set<T> visited;
    std::deque<Node> queue;
    Node last;
    int counter = 0;
};

/// A fresh walk each time it is called.
template <typename T>
BreadthFirstWalk<T> BreadthFirst(std::vector<T> start, std::function<std::vector<T>(const T&)> expander,
                                 int maxDepth = -1) {
    return BreadthFirstWalk<T>(std::move(start), std::move(expander), maxDepth);
}

} // namespace Searcher
} // namespace zorvan
