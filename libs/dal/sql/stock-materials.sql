-- The stock materials a new application database starts with, so that a first start can add
-- boards. Plain colours; the inch sheets first, then the metric ones (18 mm and 16 mm, sizes in
-- millimetres), so that a cabinet of either unit finds a sheet of its own thickness. One statement
-- a line, each material right after its colour, which it refers to by the colour's new row id.
-- The opacity column holds the transparency as a fraction: 0 draws the material opaque.
INSERT INTO images (path, hash, is_color, is_stock) VALUES ('', '#d8b98a', 1, 1);
INSERT INTO material (material_name, material_texture_recommended_scale, material_texture_opacity, material_type, material_texture_scale_x, material_texture_scale_y, image_id, length, width, thickness, grain_direction, imperial_units, cost_per_unit) VALUES ('Birch Plywood 3/4 in', 1, 0, 1, 1, 1, last_insert_rowid(), 96, 48, 0.75, 2, 1, 0);
INSERT INTO images (path, hash, is_color, is_stock) VALUES ('', '#e3c9a0', 1, 1);
INSERT INTO material (material_name, material_texture_recommended_scale, material_texture_opacity, material_type, material_texture_scale_x, material_texture_scale_y, image_id, length, width, thickness, grain_direction, imperial_units, cost_per_unit) VALUES ('Birch Plywood 1/2 in', 1, 0, 1, 1, 1, last_insert_rowid(), 96, 48, 0.5, 2, 1, 0);
INSERT INTO images (path, hash, is_color, is_stock) VALUES ('', '#a27b55', 1, 1);
INSERT INTO material (material_name, material_texture_recommended_scale, material_texture_opacity, material_type, material_texture_scale_x, material_texture_scale_y, image_id, length, width, thickness, grain_direction, imperial_units, cost_per_unit) VALUES ('MDF 3/4 in', 1, 0, 1, 1, 1, last_insert_rowid(), 97, 49, 0.75, 0, 1, 0);
INSERT INTO images (path, hash, is_color, is_stock) VALUES ('', '#6b4a2e', 1, 1);
INSERT INTO material (material_name, material_texture_recommended_scale, material_texture_opacity, material_type, material_texture_scale_x, material_texture_scale_y, image_id, length, width, thickness, grain_direction, imperial_units, cost_per_unit) VALUES ('Hardboard 1/4 in', 1, 0, 1, 1, 1, last_insert_rowid(), 96, 48, 0.25, 0, 1, 0);
INSERT INTO images (path, hash, is_color, is_stock) VALUES ('', '#b8794c', 1, 1);
INSERT INTO material (material_name, material_texture_recommended_scale, material_texture_opacity, material_type, material_texture_scale_x, material_texture_scale_y, image_id, length, width, thickness, grain_direction, imperial_units, cost_per_unit) VALUES ('Red Oak 4/4', 1, 0, 0, 1, 1, last_insert_rowid(), 96, 5.5, 0.75, 2, 1, 0);
INSERT INTO images (path, hash, is_color, is_stock) VALUES ('', '#d2b48c', 1, 1);
INSERT INTO material (material_name, material_texture_recommended_scale, material_texture_opacity, material_type, material_texture_scale_x, material_texture_scale_y, image_id, length, width, thickness, grain_direction, imperial_units, cost_per_unit) VALUES ('Birch Plywood 18 mm', 1, 0, 1, 1, 1, last_insert_rowid(), 2440, 1220, 18, 2, 0, 0);
INSERT INTO images (path, hash, is_color, is_stock) VALUES ('', '#a98b6d', 1, 1);
INSERT INTO material (material_name, material_texture_recommended_scale, material_texture_opacity, material_type, material_texture_scale_x, material_texture_scale_y, image_id, length, width, thickness, grain_direction, imperial_units, cost_per_unit) VALUES ('MDF 18 mm', 1, 0, 1, 1, 1, last_insert_rowid(), 2440, 1220, 18, 0, 0, 0);
INSERT INTO images (path, hash, is_color, is_stock) VALUES ('', '#f2f0eb', 1, 1);
INSERT INTO material (material_name, material_texture_recommended_scale, material_texture_opacity, material_type, material_texture_scale_x, material_texture_scale_y, image_id, length, width, thickness, grain_direction, imperial_units, cost_per_unit) VALUES ('White Melamine Chipboard 18 mm', 1, 0, 1, 1, 1, last_insert_rowid(), 2800, 2070, 18, 0, 0, 0);
INSERT INTO images (path, hash, is_color, is_stock) VALUES ('', '#ece9e2', 1, 1);
INSERT INTO material (material_name, material_texture_recommended_scale, material_texture_opacity, material_type, material_texture_scale_x, material_texture_scale_y, image_id, length, width, thickness, grain_direction, imperial_units, cost_per_unit) VALUES ('White Melamine Chipboard 16 mm', 1, 0, 1, 1, 1, last_insert_rowid(), 2800, 2070, 16, 0, 0, 0);
