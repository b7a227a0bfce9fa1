#pragma once

#include "engine/canvas/RectTransform.h"
#include "engine/scene/Component.h"
#include "engine/scene/Reflection.h"
#include "engine/text/Label.h"

#include <glm/vec4.hpp>

#include <memory>
#include <string>
#include <string_view>

namespace zorvan {

class HttpTransfer;

/// A page of the web page host inside a popup. This platform has no browser engine: the page is fetched and its
/// text shown, paragraph by paragraph, in `webView`'s label; links and pictures are left out.
class WebViewController : public Component {
public:
    /// The page area; hidden until a page is loaded.
    Ref<RectTransform> webView;
    Ref<Label> pageText;
    static constexpr float canvasWidth = 1920.0f;

    /// Places the page: `width` x `height` canvas units, its centre `x`, `y` from the screen's centre (y up).
    void SetFrameSize(float width, float height, float x, float y);
    /// Loads `url` and shows the page.
    void LoadURL(const std::string& url);
    /// Hides the page and forgets it.
    void Hide();

    /// The page's frame in screen pixels (left, top, width, height) for a screen of `screenWidth` x `screenHeight`:
    /// the 1920-unit layout scaled to the screen, leaving out the width beyond 16:9 on screens at least twice as wide
    /// as high.
    static glm::vec4 FrameOnScreen(int screenWidth, int screenHeight, float width, float height, float x, float y);
    /// The readable text of an HTML page as the label's rich text: scripts, styles and tags dropped, block ends as
    /// line breaks, headings bold in the colour of values, the common entities decoded; a "<" of the page becomes
    /// "‹", so that nothing of the page reads as markup.
    static std::string PageText(std::string_view html);

    static void Reflect(TypeBuilder<WebViewController>& type);

protected:
    void OnDestroy() override;

private:
    std::shared_ptr<HttpTransfer> loading;
};

} // namespace zorvan
