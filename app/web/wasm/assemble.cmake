# Writes the page's index.html with its style sheet and scripts inside it, so
# that a visit asks the server for two files only: the page and the core's
# .wasm (which the page's first script starts fetching and compiling at once).
# It also carries the core's first answers (first_answers.js): the title, the
# tree and About are there once the page is parsed, before the core is ready.
#
#     cmake -DPAGE=<app/web/page> -DLOADER=<tavrelo-core.js> -DANSWERS=<first-answers> (.json and .cmake)
#           -DOUT=<site/index.html> -P assemble.cmake
foreach(name PAGE LOADER ANSWERS OUT)
  if(NOT DEFINED ${name})
    message(FATAL_ERROR "assemble.cmake needs -D${name}=...")
  endif()
endforeach()

file(READ ${PAGE}/index.html html)
file(READ ${PAGE}/style.css css)
file(READ ${LOADER} loader)
file(READ ${ANSWERS}.json answers)
include(${ANSWERS}.cmake)  # first_title, first_tree, first_about

# The page's modules become one module, in this order (each after the
# modules it imports): their imports of each other and their "export"s go.
# Their top-level names must differ; the browser refuses the page otherwise,
# which the browser test sees at once.
set(modules core dom state status help kept markup search tree panel pane settings routing keys app)
set(app "")
foreach(name ${modules})
  file(READ ${PAGE}/${name}.js text)
  string(REGEX REPLACE "(^|\n)import [^\n]* from '\\./[a-z]+\\.js';\n" "\\1" text "${text}")
  string(REGEX REPLACE "(^|\n)export " "\\1" text "${text}")
  if(text MATCHES "(^|\n)(export|import) ")
    message(FATAL_ERROR "${name}.js: an import or export this build cannot join (one line each, from ./NAME.js)")
  endif()
  string(APPEND app "// ---- ${name}.js\n${text}")
endforeach()
foreach(part css app loader answers first_tree first_about)
  if("${${part}}" MATCHES "</(script|style)")
    message(FATAL_ERROR "the ${part} text holds a closing tag and cannot go inside index.html")
  endif()
endforeach()

# Each linked file gives way to its text; a tag that is not there stops the build.
function(put tag text)
  string(FIND "${html}" "${tag}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "index.html no longer holds ${tag}")
  endif()
  string(REPLACE "${tag}" "${text}" html "${html}")
  set(html "${html}" PARENT_SCOPE)
endfunction()
put("<title>Tavrelo</title>" "<title>${first_title}</title>")
put("<h1 id=\"title\">Tavrelo</h1>" "<h1 id=\"title\">${first_title}</h1>")
put("<div id=\"tree-items\" role=\"tree\" aria-label=\"函数目录\"></div>"
    "<div id=\"tree-items\" role=\"tree\" aria-label=\"函数目录\">${first_tree}</div>")
set(panel "<section id=\"panel\" class=\"panel about\" aria-live=\"polite\" tabindex=\"-1\">")
put("${panel}</section>" "${panel}${first_about}</section>")
put("<link rel=\"stylesheet\" href=\"style.css\">" "<style>\n${css}</style>")
put("<script src=\"tavrelo-core.js\" defer></script>\n" "")
put("<script type=\"module\" src=\"app.js\"></script>\n" "")
# The loader and the page run once the body is parsed, the loader first.
put("</body>" "<script type=\"application/json\" id=\"first-answers\">${answers}</script>\n<script>\n${loader}</script>\n<script type=\"module\">\n${app}</script>\n</body>")

file(WRITE ${OUT}.part "${html}")
file(RENAME ${OUT}.part ${OUT})
