-- Neovim's own LSP client against `tavrelo-cli lsp` on main.c (a copy):
-- hover, completion, signature help, diagnostics, and a code action applied.
-- What the editor got is written to $TAVRELO_RECORD, a session a reader can
-- follow; any check that fails is listed and the exit status is 1.
local cli, file, record = os.getenv('TAVRELO_CLI'), os.getenv('TAVRELO_FILE'), os.getenv('TAVRELO_RECORD')
local failures, out = {}, {}
local function say(text) for line in (text .. '\n'):gmatch('(.-)\n') do table.insert(out, line) end end
local function check(ok, what) if not ok then table.insert(failures, what) end return ok end
local function finish()
  if record then vim.fn.writefile(out, record) end
  for _, f in ipairs(failures) do io.stderr:write('FAILED: ' .. f .. '\n') end
  vim.cmd((#failures == 0) and 'qall!' or 'cquit! 1')
end

vim.cmd('edit ' .. vim.fn.fnameescape(file))
local buf = vim.api.nvim_get_current_buf()
local client = vim.lsp.start_client({
  name = 'tavrelo', cmd = { cli, 'lsp' }, root_dir = vim.fn.fnamemodify(file, ':h'),
  init_options = { device = 'STM8S003' },
})
vim.lsp.buf_attach_client(buf, client)
local uri = vim.uri_from_bufnr(buf)

local function request(method, params)
  params.textDocument = { uri = uri }
  local answers = vim.lsp.buf_request_sync(buf, method, params, 5000) or {}
  local answer = answers[client] or {}
  check(answer.err == nil, method .. ' answered an error: ' .. vim.inspect(answer.err))
  return answer.result
end
local function at(line, character) return { position = { line = line, character = character } } end
local function contains(text, part) return type(text) == 'string' and text:find(part, 1, true) ~= nil end

say('$ nvim main.c   (tavrelo-cli lsp, init_options = { device = "STM8S003" })')
for i, line in ipairs(vim.api.nvim_buf_get_lines(buf, 0, -1, false)) do say(string.format('%2d  %s', i, line)) end

-- Diagnostics come on their own once the file is open.
check(vim.wait(5000, function() return #vim.diagnostic.get(buf) == 2 end, 20), 'two diagnostics')
say('\n-- diagnostics')
for _, d in ipairs(vim.diagnostic.get(buf)) do
  say(string.format('%d:%d  %s  [%s]', d.lnum + 1, d.col + 1, d.message, d.code or ''))
end
local diagnostics = vim.diagnostic.get(buf)
check(diagnostics[1] and diagnostics[1].lnum == 6 and contains(diagnostics[1].message, 'GPIO_MODE_OUT_PP_LOW_FAST'), 'the mistyped mode, with its fix')
check(diagnostics[2] and diagnostics[2].lnum == 7 and contains(diagnostics[2].message, 'STM8S003 没有 ITC_IRQ_CAN_RX'), 'the chip lacks CAN')

say('\n-- hover on GPIO_Init (6:7)')
local hover = request('textDocument/hover', at(5, 6))
local text = hover and hover.contents and hover.contents.value
say(text or '(nothing)')
check(contains(text, '**GPIO_Init** 初始化端口位') and contains(text, '```c') and contains(text, '返回值') and contains(text, '芯片：STM8S003'), 'hover on the function')

say('\n-- hover on GPIO_MODE_OUT_PP_LOW_FAST (6:50)')
hover = request('textDocument/hover', at(5, 50))
text = hover and hover.contents and hover.contents.value
say(text or '(nothing)')
check(contains(text, '**GPIO_MODE_OUT_PP_LOW_FAST**') and contains(text, '参数3'), 'hover on a value')

say('\n-- completion in the third argument (6:50), as the menu shows it')
local completion = request('textDocument/completion', at(5, 50))
local items = vim.lsp.util.text_document_completion_list_to_complete_items(completion or {}, '')
for i, item in ipairs(items) do if i <= 6 then say(string.format('%-28s %s', item.word, item.menu or '')) end end
say(string.format('... %d values', #items))
check(#items > 4 and items[1].word == 'GPIO_MODE_IN_FL_NO_IT', 'the default mode first')

say('\n-- completion after "|" (6:35): the pins not yet picked')
completion = request('textDocument/completion', at(5, 34))
local words = {}
for _, item in ipairs(completion and completion.items or {}) do words[item.label] = true end
check(words['GPIO_PIN_7'] and not words['GPIO_PIN_5'], 'pins not yet picked')
say(string.format('GPIO_PIN_5 offered: %s, GPIO_PIN_7 offered: %s', tostring(words['GPIO_PIN_5'] or false), tostring(words['GPIO_PIN_7'] or false)))

-- A new line typed: the edit reaches the server as an incremental change.
vim.api.nvim_buf_set_lines(buf, 8, 8, false, { '    TIM4_Ti' })
say('\n-- completion of a function name on a new line 9: "    TIM4_Ti"')
completion = request('textDocument/completion', at(8, 11))
local found
for _, item in ipairs(completion and completion.items or {}) do
  if item.label == 'TIM4_TimeBaseInit' then found = item end
end
say(found and (found.label .. '  ' .. (found.detail or '') .. '\n  inserts: ' .. (found.insertText or '')) or '(none)')
check(found and contains(found.insertText, 'TIM4_TimeBaseInit(${1|TIM4_PRESCALER_1,'), 'a function inserting its default call')

say('\n-- signature help in the second argument (6:26)')
local help = request('textDocument/signatureHelp', at(5, 25))
local signature = help and help.signatures and help.signatures[1]
if signature then
  local parameter = signature.parameters[help.activeParameter + 1]
  say(signature.label)
  say(string.format('active parameter %d: %s', help.activeParameter + 1, parameter.documentation or ''))
end
check(signature and help.activeParameter == 1 and contains(signature.parameters[2].documentation, '参数2'), 'signature help')

say('\n-- code action on 7:40, applied')
local actions = request('textDocument/codeAction', {
  range = { start = { line = 6, character = 40 }, ['end'] = { line = 6, character = 40 } },
  context = { diagnostics = vim.lsp.diagnostic.get_line_diagnostics(buf, 6) },
})
local action = actions and actions[1]
check(action and action.title == '改为 GPIO_MODE_OUT_PP_LOW_FAST', 'the fix offered')
if action then
  say(action.title)
  vim.lsp.util.apply_workspace_edit(action.edit, 'utf-16')
end
local fixed = vim.api.nvim_buf_get_lines(buf, 6, 7, false)[1]
say(string.format('%2d  %s', 7, fixed))
check(fixed == '    GPIO_Init(GPIOD, GPIO_PIN_3, GPIO_MODE_OUT_PP_LOW_FAST);', 'the line mended')
check(vim.wait(5000, function() return #vim.diagnostic.get(buf) == 1 end, 20), 'its diagnostic gone')
say(string.format('diagnostics left: %d', #vim.diagnostic.get(buf)))

vim.lsp.stop_client(client)
check(vim.wait(5000, function() return vim.lsp.get_client_by_id(client) == nil end, 20), 'the server stopped')
finish()
