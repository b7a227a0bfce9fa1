/*
 * Fetches a page over HTTP and shows its text in a label. `LoadURL` cancels the transfer still
 * running, empties the label, shows the page area and sends the request; the answer's body passes
 * through `PageText`, which strips the markup in one pass and leaves the spacing to `Tidy`. The
 * member `loading` holds the current transfer, and `LoadURL`, `Hide` and `OnDestroy` all cancel
 * through it.
 */
#include "ui/WebViewController.h"

#include "core/Log.h"
#include "data/UILanguage.h"
#include "framework/loader/LoaderServices.h"
#include "platform/HttpClient.h"

#include <algorithm>
#include <cctype>

namespace zorvan {

namespace {

// Works byte by byte, so the result is as long as the input and a position found in it also fits
// the original. The lambda takes an unsigned char because `std::tolower` is undefined for negative
// values.
std::string Lower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

bool IsBlockTag(const std::string& name) {
    static const char* blocks[] = {"br", "p", "div", "li", "h1", "h2", "h3", "h4", "tr", "section", "article"};
    return std::any_of(std::begin(blocks), std::end(blocks), [&](const char* tag) { return name == tag; });
}

// For example, "a", three line breaks, a blank and "b" become "a", two line breaks and "b": the
// third break exceeds the limit, and the blank follows a break.
void Tidy(std::string& text) {
    // Runs of blanks become one, and no more than one empty line stands between paragraphs.
    std::string out;
    int newlines = 0;
    bool blank = false;
    for (char c : text) {
        if (c == '\n') {
            if (newlines < 2 && !out.empty()) {
                out += '\n';
            }
            ++newlines;
            blank = false;
        } else if (c == ' ' || c == '\t' || c == '\r') {
            // A blank is only remembered here and written before the next visible character, so
            // none is left at the start or end of a line.
            blank = !out.empty() && newlines == 0;
        } else {
            if (blank) {
                out += ' ';
            }
            blank = false;
            newlines = 0;
            out += c;
        }
    }
    while (!out.empty() && out.back() == '\n') {
        out.pop_back();
    }
    text = std::move(out);
}

} // namespace

void WebViewController::Reflect(TypeBuilder<WebViewController>& type) {
    type.Field("webView", &WebViewController::webView).Field("pageText", &WebViewController::pageText);
}

glm::vec4 WebViewController::FrameOnScreen(int screenWidth, int screenHeight, float width, float height, float x,
                                           float y) {
    const float w = static_cast<float>(screenWidth);
    const float h = static_cast<float>(screenHeight);
    int extra = 0;
    // The division is between integers: 2400 x 1080 gives 2 and an `extra` of 480, so the scale is
    // 1920 / 1920 = 1, while 2000 x 1080 gives 1 and scales by the full width.
    if (screenHeight > 0 && screenWidth / screenHeight >= 2) {
        extra = static_cast<int>(w - h / 9.0f * 16.0f);
    }
    const float k = (w - static_cast<float>(extra)) / canvasWidth;
    const float frameWidth = static_cast<float>(static_cast<int>(k * width));
    const float frameHeight = k * height;
    // `y` counts upwards but screen pixels count downwards, hence the subtraction. On 2400 x 1080,
    // an 800 x 600 frame at (100, 50) gets left 900 and top 190.
    return {k * x + (w * 0.5f - frameWidth * 0.5f), h * 0.5f - frameHeight * 0.5f - k * y, frameWidth, frameHeight};
}

std::string WebViewController::PageText(std::string_view html) {
    std::string text;
    size_t i = 0;
    while (i < html.size()) {
        char c = html[i];
        if (c == '<') {
            size_t close = html.find('>', i);
            if (close == std::string_view::npos) {
                // A "<" that is never closed ends the page: the text from there on is dropped.
                break;
            }
            std::string tag = Lower(html.substr(i + 1, close - i - 1));
            bool ending = !tag.empty() && tag[0] == '/';
            std::string name = tag.substr(ending ? 1 : 0);
            // Cuts off attributes and a closing slash, so "br/" gives "br" and "p class=x" gives
            // "p".
            name = name.substr(0, name.find_first_of(" \t\n/"));
            i = close + 1;
            if (!ending && (name == "script" || name == "style" || name == "head")) {
                size_t end = Lower(html.substr(i)).find("</" + name);
                // Stops on the "<" of the end tag, which the next turn reads like any other tag;
                // without an end tag the rest of the page is skipped.
                i = end == std::string::npos ? html.size() : i + end;
                continue;
            }
            // Headings stand out in the colour of values.
            const bool heading = name.size() == 2 && name[0] == 'h' && name[1] >= '1' && name[1] <= '4';
            // Closed before the line breaks and opened after them, so the breaks of a heading stay
            // outside its bold and colour.
            if (heading && ending) {
                text += "</color></b>";
            }
            if (IsBlockTag(name) || name == "ul" || name == "table") {
                text += '\n';
                if (name == "p" || heading) {
                    text += '\n';
                }
            }
            if (heading && !ending) {
                text += "<b><color=#FFE696>";
            }
            continue;
        }
        if (c == '&') {
            size_t semicolon = html.find(';', i);
            // The longest entities known here, such as "&quot;", have their semicolon 5 places on;
            // the limit keeps a lone "&" from pairing with a distant one.
            if (semicolon != std::string_view::npos && semicolon - i <= 6) {
                std::string entity = Lower(html.substr(i + 1, semicolon - i - 1));
                const char* decoded = entity == "amp"    ? "&"
                                      : entity == "lt"   ? "‹"
                                      : entity == "gt"   ? ">"
                                      : entity == "quot" ? "\""
                                      : entity == "#39"  ? "'"
                                      : entity == "nbsp" ? " "
                                                         : nullptr;
                // An unknown entity falls through and is shown as written. Decoded text is not
                // read again, so "&amp;lt;" comes out as "&lt;".
                if (decoded) {
                    text += decoded;
                    i = semicolon + 1;
                    continue;
                }
            }
        }
        // What the page writes is shown as it stands, never read as markup of the label.
        text += c == '\n' ? std::string(" ") : c == '<' ? std::string("‹") : std::string(1, c);
        ++i;
    }
    Tidy(text);
    return text;
}

void WebViewController::SetFrameSize(float width, float height, float x, float y) {
    if (RectTransform* rect = webView.Get()) {
        rect->sizeDelta = {width, height};
        rect->anchoredPosition = {x, y};
    }
}

void WebViewController::LoadURL(const std::string& url) {
    if (loading) {
        loading->Cancel();
    }
    if (Label* label = pageText.Get()) {
        label->SetText("");
    }
    if (RectTransform* rect = webView.Get()) {
        rect->GetObject().SetActive(true);
    }
    // The answer may arrive after this component is gone; the callback tests this reference before
    // it touches any member.
    Ref<WebViewController> self(this);
    HttpRequest request;
    request.url = url;
    loading = J::LoaderServices::Http().Send(std::move(request), [self, url](HttpTransfer& transfer) {
        const HttpResponse& answer = transfer.Response();
        if (!self) {
            return;
        }
        self->loading.reset();
        Label* label = self->pageText.Get();
        // Only code 200 counts as a page; even another success code such as 204 brings the error
        // text.
        if (answer.networkError || answer.code != 200) {
            Log::Warning("[WebView] the page {} did not load ({})", url, answer.code);
            // An empty page would read as a page with nothing to say.
            if (label) {
                label->SetText(ZorvanUtility::GetUILanuage(TextId::error0006));
            }
            return;
        }
        if (label) {
            label->SetText(PageText(answer.body));
        }
    });
}

void WebViewController::Hide() {
    if (loading) {
        loading->Cancel();
        loading.reset();
    }
    if (Label* label = pageText.Get()) {
        label->SetText("");
    }
    if (RectTransform* rect = webView.Get()) {
        rect->GetObject().SetActive(false);
    }
}

void WebViewController::OnDestroy() {
    if (loading) {
        loading->Cancel();
    }
}

} // namespace zorvan
