/*
 * Turns looks, pictures and renders into RenderJobs that hold SVG text, sizes and output paths;
 * nothing is drawn here. Jobs crosses the recipe's pictures with the looks, then adds the
 * standalone renders. Document builds one SVG by walking a frame's layers through Emit, while
 * Expand fills the {holes} in names and paths. Bundles ask a rig for a plan, make one SVG part per
 * planned picture, and get a closure from FinishBundle that runs later, once the cuts are known.
 * Bad views, unknown parts and unfilled holes throw, which ends the whole Jobs call.
 */
#include "Composer.h"

#include <fmt/format.h>
#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <stdexcept>

namespace zorvan {

namespace {

constexpr const char* kSvgOpen =
    "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" ";

struct StringWriter : pugi::xml_writer {
    std::string text;
    void write(const void* data, size_t size) override { text.append(static_cast<const char*>(data), size); }
};

// Checks the view "x y w h" and derives a side that is 0 or less from the other by the view's
// proportions. View "0 0 200 100" with height 50 and width 0 gives width 50 * 200 / 100 = 100. If
// both sides are set they stay as they are, so the caller must give at least one.
void Size(const std::string& view, int& width, int& height, const std::string& where) {
    std::stringstream in(view);
    double x = 0, y = 0, w = 0, h = 0;
    // The numbers must be separated by whitespace: a comma stops the extraction and the view is
    // rejected.
    if (!(in >> x >> y >> w >> h) || w <= 0 || h <= 0) {
        throw std::runtime_error(fmt::format("{}: bad view \"{}\"", where, view));
    }
    if (width <= 0) {
        width = static_cast<int>(std::lround(height * w / h));
    }
    if (height <= 0) {
        height = static_cast<int>(std::lround(width * h / w));
    }
}

// Leaves the group open, so the caller has to append the closing tag after the layer's content.
std::string Open(const Layer& layer) {
    std::string g = fmt::format("<g transform=\"{}\"", layer.transform);
    if (!layer.clip.empty()) {
        g += fmt::format(" clip-path=\"url(#{})\"", layer.clip);
    }
    return g + ">\n";
}

// Works by hiding: the markup carries the variants side by side, and the rules returned here
// switch off those that don't fit the state.
std::string StateCss(bool damaged, bool model) {
    std::string css = damaged ? ".only-intact{display:none}\n" : ".only-damaged{display:none}\n";
    if (!model) {
        css += ".only-model{display:none}\n";
    }
    return css;
}

} // namespace

// Jobs come out picture by picture, with the looks in order inside each picture, and the renders
// last.
std::vector<RenderJob> Composer::Jobs(const std::filesystem::path& outDir) const {
    std::vector<RenderJob> jobs;
    for (const auto& picture : recipe.pictures) {
        for (const auto& look : source.looks) {
            ShipJobs(look, picture, outDir, jobs);
        }
    }
    for (const auto& render : recipe.renders) {
        if (render.rig.empty()) {
            RenderJobs(render, outDir, jobs);
        } else {
            RenderRigJobs(render, outDir, jobs);
        }
    }
    return jobs;
}

void Composer::ShipJobs(const Look& look, const Picture& picture, const std::filesystem::path& outDir,
                        std::vector<RenderJob>& jobs) const {
    // A condition names a variable of the look, which must be exactly "true"; a missing variable
    // or another value such as "1" skips the picture for this look without an error.
    if (!picture.condition.empty()) {
        auto found = look.vars.find(picture.condition);
        if (found == look.vars.end() || found->second != "true") {
            return;
        }
    }
    State state;
    state.look = &look;
    // The look's variables are copied, so id and shipId replace entries of the same name here
    // without changing the look.
    state.vars = look.vars;
    state.vars["id"] = std::to_string(look.id);
    state.vars["shipId"] = std::to_string(look.shipId);
    state.damaged = picture.damaged;
    state.pictureLine = picture.line;

    // Bundles branch off before "n" and "expression" are set, so an {n} in a bundle's output path
    // throws unless the look itself defines it.
    if (picture.model || picture.skeleton) {
        RigJobs(picture, state, outDir, jobs);
        return;
    }

    auto expressions = picture.everyExpression ? recipe.expressions : std::vector<std::string>{picture.expression};
    for (size_t i = 0; i < expressions.size(); ++i) {
        // The index is padded to two digits so that file names sort in order: 3 becomes "03", 12
        // stays "12".
        state.vars["n"] = fmt::format("{:02}", i);
        // An expression may contain holes itself. It is expanded before it is stored because
        // Expand does not look inside the values it inserts.
        state.vars["expression"] = Expand(expressions[i], state.vars, state);
        RenderJob job;
        job.width = picture.width;
        job.height = picture.height;
        // Document fills in a missing side through these references, so both must hold the
        // picture's figures before the call.
        job.svg = Document(picture, state, job.width, job.height);
        job.out = outDir / Expand(picture.out, state.vars, state);
        job.sheet = picture.sheet;
        job.label = Expand(picture.label, state.vars, state);
        jobs.push_back(std::move(job));
    }
}

// Makes a single job whose parts are the pictures the rig asks for. The state comes by value, as
// it is changed here and copied again for each part.
void Composer::RigJobs(const Picture& picture, State state, const std::filesystem::path& outDir,
                       std::vector<RenderJob>& jobs) const {
    auto rig = Rig(picture.rig);
    auto where = fmt::format("{} ({})", state.look->file, picture.out);
    auto plan = rig->Resolve(state.vars, recipe.expressions, where);
    state.model = picture.model;
    RenderJob job;
    job.width = picture.width;
    job.height = picture.height;
    for (const auto& wanted : plan.pictures) {
        State part = state;
        // Points into the plan, so the plan may be moved away only after the loop has finished.
        part.onlyLayers = &wanted.layers;
        part.damaged = wanted.damaged;
        part.model = picture.model || wanted.model;
        part.mirror = wanted.mirror;
        // Without an expression of its own the part takes the recipe's first one, so that list
        // must not be empty here.
        part.vars["expression"] = wanted.expression.empty() ? recipe.expressions.front() : wanted.expression;
        // Document writes to these, so each part starts again from the picture's own figures.
        job.width = picture.width;
        job.height = picture.height;
        job.parts.push_back({wanted.name, Document(picture, part, job.width, job.height)});
    }
    job.width = picture.width;
    job.height = picture.height;
    // Worked out once more outside the loop, so that the job has its size even when the plan lists
    // no pictures.
    Size(picture.view, job.width, job.height, where);
    auto prefix = Expand(picture.out, state.vars, state);
    job.out = outDir / prefix;
    RigCanvas canvas;
    std::stringstream in(picture.view);
    in >> canvas.view[0] >> canvas.view[1] >> canvas.view[2] >> canvas.view[3];
    canvas.width = job.width;
    canvas.height = job.height;
    // Comes after job.out is set, because the bundle's name is read from it.
    FinishBundle(job, rig, std::move(plan), canvas, prefix);
    jobs.push_back(std::move(job));
}

// The closure captures everything by value and shares ownership of the rig, so it does not depend
// on this Composer still existing when it runs.
void Composer::FinishBundle(RenderJob& job, std::shared_ptr<const RigSource> rig, RigSource::Plan plan,
                            RigCanvas canvas, const std::string& prefix) const {
    // Just the last path component: an output folder "Ship/1/OssaUnits_1" gives "OssaUnits_1",
    // while the prefix keeps the full relative path.
    auto name = job.out.filename().string();
    job.finish = [rig, plan = std::move(plan), canvas, name, prefix](const std::vector<Cut>& cuts,
                                                                     RenderJob::Files& files) {
        std::string error;
        try {
            // Finish runs before the entry is added, so an exception leaves the list as it was and
            // becomes the returned error text. An empty string means success.
            files.emplace_back(name + rig->Extension(), rig->Finish(plan, cuts, canvas, name, prefix, error));
        } catch (const std::exception& failure) {
            error = failure.what();
        }
        return error;
    };
}

// Loads a rig at its first use and hands out the same object afterwards. A load that throws leaves
// no entry, so the next call tries again. The cache is changed from const methods without a lock,
// so calls on one Composer must not overlap.
std::shared_ptr<const RigSource> Composer::Rig(const std::string& file) const {
    auto found = rigs.find(file);
    if (found == rigs.end()) {
        found = rigs.emplace(file, RigSource::Load(source.root / file, file)).first;
    }
    return found->second;
}

std::string Composer::Document(const Picture& picture, const State& state, int& width, int& height) const {
    auto where = fmt::format("kit.xml:{} for {}", picture.line, state.look->file);
    Size(picture.view, width, height, where);
    std::string body;
    Emit(recipe.FindFrame(picture.frame)->layers, state, body, 0);
    std::string svg = kSvgOpen;
    // With "slice" the view fills the whole canvas and the overhang is cropped evenly. A 200 x 100
    // view on a 100 x 100 canvas is drawn at scale 1 and shows its middle 100 units.
    svg += fmt::format("width=\"{}\" height=\"{}\" viewBox=\"{}\" preserveAspectRatio=\"xMidYMid slice\">\n", width,
                       height, picture.view);
    // Order matters: between rules of equal weight the later one wins, so the palette and the
    // state come after the kit's sheet and the picture's own hide list comes last.
    svg += "<style>\n" + kit.Css() + source.PaletteCss(state.vars, state.look->file) +
           StateCss(state.damaged, state.model);
    for (const auto& name : picture.hide) {
        svg += "." + name + "{display:none}\n";
    }
    svg += "</style>\n";
    if (state.mirror) {
        std::stringstream in(picture.view);
        double x = 0, y = 0, w = 0;
        in >> x >> y >> w;
        // Flips the drawing about the middle of the view, so x becomes 2 * viewX + viewWidth - x.
        // For the view "-50 0 200 100" the shift is 100: the left edge -50 lands on 150 and the
        // right edge 150 on -50.
        body = fmt::format("<g transform=\"translate({} 0) scale(-1 1)\">\n{}</g>\n", 2 * x + w, body);
    }
    svg += body;
    svg += "</svg>\n";
    return svg;
}

// Appends the markup of the layers in order, so later layers are painted over earlier ones.
void Composer::Emit(const std::vector<Layer>& layers, const State& state, std::string& body, int depth) const {
    // Depth counts nested groups as well as frames. Levels 0 to 8 are allowed, and a frame that
    // includes itself stops here instead of recursing until the stack runs out.
    if (depth > 8) {
        throw std::runtime_error("kit.xml: frames include each other without end");
    }
    for (const auto& layer : layers) {
        // A layer with an empty or different `when` passes this test and is drawn in each state.
        if ((layer.when == "damaged" && !state.damaged) || (layer.when == "intact" && state.damaged) ||
            (layer.when == "model" && !state.model)) {
            continue;
        }
        // The filter looks at named parts only. Groups and frames are still entered, since a
        // wanted part may sit inside them, and may come out empty.
        if (state.onlyLayers && layer.kind == Layer::Kind::Part && !layer.name.empty() &&
            std::find(state.onlyLayers->begin(), state.onlyLayers->end(), layer.name) == state.onlyLayers->end()) {
            continue;
        }
        switch (layer.kind) {
        case Layer::Kind::Part: {
            // The part name may have holes, which lets one layer pick a different kit part for
            // each look or expression.
            auto name = Expand(layer.part, state.vars, state);
            const auto* part = kit.Find(name);
            if (!part) {
                throw std::runtime_error(
                    fmt::format("kit.xml:{}: {} needs the kit part \"{}\"", layer.line, state.look->file, name));
            }
            body += *part;
            body += '\n';
            break;
        }
        case Layer::Kind::Group:
            body += Open(layer);
            Emit(layer.children, state, body, depth + 1);
            body += "</g>\n";
            break;
        case Layer::Kind::Frame: {
            const Frame* frame = recipe.FindFrame(layer.part);
            if (!frame) {
                throw std::runtime_error(fmt::format("kit.xml:{}: no frame named \"{}\"", layer.line, layer.part));
            }
            // The transform and clip belong to the including layer, so the same frame can be
            // placed differently in several spots.
            body += Open(layer);
            Emit(frame->layers, state, body, depth + 1);
            body += "</g>\n";
            break;
        }
        }
    }
}

// Replaces each {key} with its variable: "ship{shipId}_{n}" with shipId 7 and n 03 gives
// "ship7_03". It is a single pass, so braces inside a value stay as text. An opening brace starts
// a hole, with no way to escape it.
std::string Composer::Expand(const std::string& text, const Vars& vars, const State& state) const {
    std::string result;
    size_t pos = 0;
    while (pos < text.size()) {
        auto open = text.find('{', pos);
        if (open == std::string::npos) {
            result += text.substr(pos);
            break;
        }
        auto close = text.find('}', open);
        if (close == std::string::npos) {
            throw std::runtime_error(fmt::format("kit.xml: unclosed hole in \"{}\"", text));
        }
        result += text.substr(pos, open - pos);
        auto key = text.substr(open + 1, close - open - 1);
        auto found = vars.find(key);
        if (found == vars.end()) {
            throw std::runtime_error(fmt::format("kit.xml:{}: {} sets no \"{}\" for \"{}\"", state.pictureLine,
                                                 state.look ? state.look->file : std::string("a render"), key, text));
        }
        result += found->second;
        pos = close + 1;
    }
    return result;
}

// Gives one job for the whole file, or with `symbols` set, one for each symbol whose id starts
// with the prefix.
void Composer::RenderJobs(const Render& render, const std::filesystem::path& outDir,
                          std::vector<RenderJob>& jobs) const {
    auto path = source.root / render.src;
    auto where = fmt::format("renders.xml:{}", render.line);
    pugi::xml_document doc;
    auto result = doc.load_file(path.c_str());
    if (!result) {
        throw std::runtime_error(
            fmt::format("{}: {}: {} at byte {}", where, path.string(), result.description(), result.offset));
    }
    auto svg = doc.child("svg");
    auto label = path.stem().string();
    if (!render.symbols) {
        RenderJob job;
        job.width = render.width;
        job.height = render.height;
        std::string view = render.view.empty() ? svg.attribute("viewBox").value() : render.view;
        Size(view, job.width, job.height, where);
        // append_attribute does not replace an existing attribute, so the old ones go first;
        // otherwise the tag would carry the same name twice.
        svg.remove_attribute("width");
        svg.remove_attribute("height");
        svg.append_attribute("width") = job.width;
        svg.append_attribute("height") = job.height;
        if (!render.view.empty()) {
            svg.remove_attribute("viewBox");
            svg.append_attribute("viewBox") = render.view.c_str();
        }
        StringWriter writer;
        doc.save(writer, "", pugi::format_raw);
        job.svg = std::move(writer.text);
        job.out = outDir / render.out;
        job.sheet = render.sheet;
        job.label = label;
        jobs.push_back(std::move(job));
        return;
    }

    // Nodes are collected first and removed afterwards, because removing a child during the walk
    // would break the iteration.
    std::vector<pugi::xml_node> symbols;
    std::vector<pugi::xml_node> others;
    for (auto child : svg.children()) {
        std::string name = child.name();
        if (name == "symbol") {
            // Definitions and styles stay in the file because the symbols may refer to them; other
            // top-level content would show up in each symbol's picture.
            symbols.push_back(child);
        } else if (name != "defs" && name != "style") {
            others.push_back(child);
        }
    }
    for (auto node : others) {
        svg.remove_child(node);
    }
    for (auto symbol : symbols) {
        std::string id = symbol.attribute("id").value();
        // Searching backwards from position 0 can match only at the start, so this is a "starts
        // with" test.
        if (id.rfind(render.prefix, 0) != 0) {
            continue;
        }
        std::string view = render.view.empty() ? symbol.attribute("viewBox").value() : render.view;
        RenderJob job;
        job.width = render.width;
        job.height = render.height;
        Size(view, job.width, job.height, fmt::format("{} symbol {}", where, id));
        std::stringstream in(view);
        double x = 0, y = 0, w = 0, h = 0;
        in >> x >> y >> w >> h;
        // The symbol is placed over exactly the area of the view, so it fills the picture.
        auto use = svg.append_child("use");
        use.append_attribute("href") = ("#" + id).c_str();
        use.append_attribute("x") = x;
        use.append_attribute("y") = y;
        use.append_attribute("width") = w;
        use.append_attribute("height") = h;
        svg.remove_attribute("width");
        svg.remove_attribute("height");
        svg.remove_attribute("viewBox");
        svg.append_attribute("width") = job.width;
        svg.append_attribute("height") = job.height;
        svg.append_attribute("viewBox") = view.c_str();
        StringWriter writer;
        doc.save(writer, "", pugi::format_raw);
        // The document is reused for the next symbol, which would otherwise be drawn together with
        // this one.
        svg.remove_child(use);
        job.svg = std::move(writer.text);
        // The id without its prefix is the one variable offered: "icon-fire" with prefix "icon-"
        // makes {symbol} "fire". Other holes in the output path throw.
        auto vars = Vars{{"symbol", id.substr(render.prefix.size())}};
        State state;
        job.out = outDir / Expand(render.out, vars, state);
        job.sheet = render.sheet;
        job.label = id.substr(render.prefix.size());
        jobs.push_back(std::move(job));
    }
}

// Builds a bundle from one standalone SVG, whose top-level groups play the role that named layers
// have in RigJobs.
void Composer::RenderRigJobs(const Render& render, const std::filesystem::path& outDir,
                             std::vector<RenderJob>& jobs) const {
    auto rig = Rig(render.rig);
    auto path = source.root / render.src;
    auto where = fmt::format("renders.xml:{}", render.line);
    pugi::xml_document doc;
    if (auto result = doc.load_file(path.c_str()); !result) {
        throw std::runtime_error(
            fmt::format("{}: {}: {} at byte {}", where, path.string(), result.description(), result.offset));
    }
    auto plan = rig->Resolve(Vars{{"name", path.stem().string()}}, recipe.expressions, where);
    RigCanvas canvas;
    std::string view = render.view.empty() ? doc.child("svg").attribute("viewBox").value() : render.view;
    std::stringstream in(view);
    in >> canvas.view[0] >> canvas.view[1] >> canvas.view[2] >> canvas.view[3];
    RenderJob job;
    job.width = render.width;
    job.height = render.height;
    // This also validates the view, so the canvas numbers read above can be relied on once it
    // returns.
    Size(view, job.width, job.height, where);
    canvas.width = job.width;
    canvas.height = job.height;
    // Each picture is the source with only the named top-level groups left in it; a source without them draws
    // nothing, which the rig allows for optional pictures only.
    for (const auto& wanted : plan.pictures) {
        pugi::xml_document copy;
        // Groups get deleted below, so each picture works on its own copy of the source.
        copy.reset(doc);
        auto svg = copy.child("svg");
        for (auto child = svg.first_child(); child;) {
            // Fetched before a possible removal, since a removed node can no longer lead to its
            // sibling.
            auto next = child.next_sibling();
            std::string id = child.attribute("id").value();
            // Only groups with an id can be dropped; definitions, styles and unnamed groups stay
            // in each picture.
            if (std::string(child.name()) == "g" && !id.empty()) {
                if (std::find(wanted.layers.begin(), wanted.layers.end(), id) == wanted.layers.end()) {
                    svg.remove_child(child);
                } else if (wanted.mirror) {
                    std::string transform =
                        fmt::format("translate({} 0) scale(-1 1) {}", 2 * canvas.view[0] + canvas.view[2],
                                    child.attribute("transform").value());
                    child.remove_attribute("transform");
                    child.append_attribute("transform") = transform.c_str();
                }
            }
            child = next;
        }
        svg.remove_attribute("width");
        svg.remove_attribute("height");
        svg.remove_attribute("viewBox");
        svg.append_attribute("width") = job.width;
        svg.append_attribute("height") = job.height;
        svg.append_attribute("viewBox") = view.c_str();
        StringWriter writer;
        copy.save(writer, "", pugi::format_raw);
        job.parts.push_back({wanted.name, std::move(writer.text)});
    }
    job.out = outDir / render.out;
    FinishBundle(job, rig, std::move(plan), canvas, render.out);
    jobs.push_back(std::move(job));
}

} // namespace zorvan
